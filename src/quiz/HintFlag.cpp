#include "quiz/HintFlag.h"

#include <QCoreApplication>

#include "core/GameScreen.h"
#include "data/FlagSheets.h"
#include "quiz/LabelFit.h"
#include "quiz/QuizRules.h"

namespace fs {

QUrl HintFlagItem::sheetSource()
{
    return QUrl(QStringLiteral("qrc") + UsFlagSheetClass::sheetPath());
}

namespace {
const QString kLabelTag = QStringLiteral("flagLabel");
}

HintFlagItem::HintFlagItem(QQuickItem* parent) : QQuickItem(parent)
{
    setScale(kScale);
    setTransformOrigin(QQuickItem::TopLeft);
}

void HintFlagItem::setFlag()
{
    if (m_nameLabel)
        m_nameLabel->setProperty("text", QCoreApplication::translate("states", countrL.toUtf8().constData()));
    if (m_capLabel)
        m_capLabel->setProperty("text", QCoreApplication::translate("cities", capL.toUtf8().constData()));
    // The built-in table has the same frames and keys as the sheet's data file.
    m_frame = UsFlagSheetClass().frame(flagTex).rect();
    m_flagY = quiz::hintFlagY(m_frame.height());
    emit flagChanged();

    if (GameScreen* s = GameScreen::current()) {
        s->addTag(m_nameLabel, kLabelTag);
        s->addTag(m_capLabel, kLabelTag);
        s->deferred([] { fitAllLabels(); }, this);
    }
    if (m_move) {
        connect(m_move, SIGNAL(finished()), this, SLOT(deleteLater()), Qt::UniqueConnection);
        QMetaObject::invokeMethod(m_move, "start");
    } else {
        deleteLater();
    }
}

void HintFlagItem::fitAllLabels()
{
    GameScreen* s = GameScreen::current();
    if (!s)
        return;
    for (QObject* o : s->tagged(kLabelTag)) {
        auto* label = qobject_cast<QQuickItem*>(o);
        quiz::applyFontFit(label, quiz::hintLabelFont(quiz::lineCount(label)));
    }
}

}  // namespace fs
