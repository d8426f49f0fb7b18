#pragma once
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/QuizScreen.h"

namespace fs {
class ExclusionMap;

// The exclusion quiz: a state is named, the player taps it, and a found state drops out of the
// map as a dark hole while its copy slides away. The map assembles over silhouettes at start.
// No flags are collected.
class ExclusionQuiz : public QuizScreen
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ExclusionQuiz(QQuickItem* parent = nullptr);

    ExclusionMap* exclusion() const { return m_exclusion; }
    void paintRight(const QString& state, const QColor& green) override;
    bool hasSideBar() const override { return false; }

protected:
    void onMapReady() override;

private:
    ExclusionMap* m_exclusion;
};

}  // namespace fs
