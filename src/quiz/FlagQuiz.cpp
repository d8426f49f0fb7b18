#include "quiz/FlagQuiz.h"

#include <QQmlContext>

#include "core/Modes.h"
#include "core/Tags.h"
#include "quiz/FlagShow.h"

namespace fs {
namespace {
const QString kFlagShow = QStringLiteral("flagShow");
}

int FlagQuiz::deckSize(int levelDiff) const
{
    // The level only names where the best is stored; the table fixes the deck.
    const QuizMode* mode = modeByKey(u"flagState");
    return mode ? fs::deckSize(*mode, levelDiff) : levelDiff;
}

void FlagQuiz::flagShow(const QString& state)
{
    // Gone at once, not at the next event loop turn: only one flag is ever shown.
    for (QObject* o : tagged(kFlagShow))
        delete o;
    const StateRecord* r = record(state);
    if (!r || !m_component || !m_anchor)
        return;
    QQmlContext* ctx = m_component->creationContext() ? m_component->creationContext() : qmlContext(this);
    QObject* o = m_component->beginCreate(ctx);
    auto* flag = qobject_cast<FlagShowItem*>(o);
    if (!flag) {
        delete o;
        return;
    }
    flag->setParentItem(m_anchor);
    flag->setParent(m_anchor);
    m_component->completeCreate();
    addTag(flag, kFlagShow);
    flag->setFlag(state, r->postal);
    QPointer<FlagShowItem> f = flag;
    afterFrame([f] {
        if (f)
            f->placeShadow();
    }, flag);
}

FlagShowItem* FlagQuiz::shownFlag() const
{
    const QList<QObject*> t = tagged(kFlagShow);
    return t.isEmpty() ? nullptr : qobject_cast<FlagShowItem*>(t.last());
}

}  // namespace fs
