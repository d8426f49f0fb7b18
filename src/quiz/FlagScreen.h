#pragma once
#include <QPointer>
#include <QQmlComponent>

#include "quiz/QuizScreen.h"

namespace fs {
class FlagShowItem;

// Flag: no question line; the state's flag is shown at the chrome's flag anchor and the player
// taps its state. The deck is the mode's fixed five at either level, and the side bar does not
// follow the flying flags by itself.
class FlagScreen : public fs::QuizScreen
{
    Q_OBJECT
    QML_ELEMENT
    // What the shown flag is made of (FlagShow.qml).
    Q_PROPERTY(QQmlComponent* flagComponent MEMBER m_component NOTIFY flagComponentChanged)
public:
    explicit FlagScreen(QQuickItem* parent = nullptr) : QuizScreen("flagState", parent) {}

    // `flagShow`: replaces the shown flag with the state's.
    void flagShow(const QString& state);
    FlagShowItem* shownFlag() const;

    void showQuestion(const QString& state) override { flagShow(state); }
    // The reader hears what the flag shows.
    QString spokenQuestion(const QString& state) const override;
    bool autoScroll() const override { return false; }
    bool hasQuestionLine() const override { return false; }
    bool hasFlagAnchor() const override { return true; }

signals:
    void flagComponentChanged();

private:
    QPointer<QQmlComponent> m_component;
};

}  // namespace fs
