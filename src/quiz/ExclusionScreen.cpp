#include "quiz/ExclusionScreen.h"

#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"

#include "quiz/ExclusionMap.h"

namespace fs {

ExclusionScreen::ExclusionScreen(QQuickItem* parent)
    : QuizScreen("blastState", parent), m_exclusion(new ExclusionMap(this))
{
}

void ExclusionScreen::onMapReady()
{
    // Silhouettes and the slide-in come before the deck and the first question.
    m_exclusion->countrySetBack(core()->rng());
    QuizScreen::onMapReady();
}

void ExclusionScreen::paintRight(const QString& state, const QColor&)
{
    m_exclusion->exclude(state);
}

}  // namespace fs
