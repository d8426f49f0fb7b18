#pragma once
#include <QPointer>

#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/QuizScreen.h"

namespace fs {
class FlagShowItem;

// The flag quiz: a state's flag is shown over the map and the player taps its state. Five
// questions at either level; the side bar does not follow the flying flags by itself.
class FlagQuiz : public QuizScreen
{
    Q_OBJECT
    QML_ELEMENT
    // Where the shown flag sits, and what it is made of (FlagShow.qml).
    Q_PROPERTY(QQuickItem* flagAnchor MEMBER m_anchor NOTIFY flagPartsChanged)
    Q_PROPERTY(QQmlComponent* flagComponent MEMBER m_component NOTIFY flagPartsChanged)
public:
    using QuizScreen::QuizScreen;

    // Replaces the shown flag with the state's.
    void flagShow(const QString& state);
    FlagShowItem* shownFlag() const;

    void showQuestion(const QString& state) override { flagShow(state); }
    int deckSize(int levelDiff) const override;
    bool autoScroll() const override { return false; }

signals:
    void flagPartsChanged();

private:
    QPointer<QQuickItem> m_anchor;
    QPointer<QQmlComponent> m_component;
};

}  // namespace fs
