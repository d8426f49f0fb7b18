#pragma once
#include "quiz/QuizScreen.h"

namespace fs {

// Capital: the question line names a state capital and the player taps its state. A right
// answer also marks the capital on the map with the capital icon, which replaces the one before.
class CapitalScreen : public fs::QuizScreen
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CapitalScreen(QQuickItem* parent = nullptr) : QuizScreen("capitalState", parent) {}

    void showQuestion(const QString& state) override;
    void paintRight(const QString& state, const QColor& green) override;
    QString spokenQuestion(const QString& state) const override;
};

}  // namespace fs
