#include "quiz/FlagScreen.h"

#include <QQmlContext>

#include "core/ViewMaker.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/FlagShow.h"
#include "quiz/FlagDescription.h"
#include "quiz/QuizSpeech.h"

namespace fs {
namespace {
const QString kFlagShow = QStringLiteral("flagShow");
}

void FlagScreen::flagShow(const QString& state)
{
    // Gone at once rather than at the next turn of the event loop: one flag is shown at a time.
    for (QObject* o : tagged(kFlagShow))
        delete o;
    const StateRecord* r = record(state);
    QQuickItem* anchor = flagAnchor();
    if (!r || !m_component || !anchor)
        return;
    auto* flag = makeView<FlagShowItem>(m_component, anchor, this);
    if (!flag)
        return;
    addTag(flag, kFlagShow);
    flag->setFlag(state, r->postal);
    // Once a frame has laid the picture out, the shadow goes under it and the entrance plays.
    QPointer<FlagShowItem> f = flag;
    afterFrame([f] {
        if (f)
            f->placeShadow();
    }, flag);
}

QString FlagScreen::spokenQuestion(const QString& state) const
{
    return quiz::askFlag(quiz::flagDescription(state));
}

FlagShowItem* FlagScreen::shownFlag() const
{
    const QList<QObject*> t = tagged(kFlagShow);
    return t.isEmpty() ? nullptr : qobject_cast<FlagShowItem*>(t.last());
}

}  // namespace fs
