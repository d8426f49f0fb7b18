#include "menus/EndLevelController.h"

#include <cmath>

#include "core/Global.h"
#include "menus/MenuRules.h"

namespace fs {

EndLevelController::EndLevelController(QObject* parent) : QObject(parent)
{
    const Global* g = Global::instance();
    const double score = g ? g->levelScore : 0.0;
    m_title = g ? g->levelNameStr : QString();
    m_score = QString::number(qint64(std::trunc(score))) + QStringLiteral(" %");
    m_time = menus::timeText(g ? g->levelTime : 0);
    m_newBest = g && g->submitScore;
}

void EndLevelController::pickTarget(const QString& buttonName) const
{
    Global* g = Global::instance();
    if (!g || buttonName != QLatin1String("ButtonBack"))
        return;
    g->sceneAdLoad = QStringLiteral("mainMenu");
    emit g->sceneAdLoadChanged();
}

}  // namespace fs
