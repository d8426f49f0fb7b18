#pragma once
#include "quiz/QuizScreen.h"

namespace fs {
class ExclusionMap;

// Exclusion: the question line names a state and the player taps it; a found state drops out
// of the map as a dark hole while its copy slides away (ExclusionMap). The map assembles over
// dark silhouettes at start. No flags are collected and the camera stays.
class ExclusionScreen : public fs::QuizScreen
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ExclusionScreen(QQuickItem* parent = nullptr);

    ExclusionMap* exclusion() const { return m_exclusion; }
    void showQuestion(const QString& state) override { createNameLabel(state, "states"); }
    void paintRight(const QString& state, const QColor& green) override;
    bool hasSideBar() const override { return false; }
    bool questionNamesState() const override { return true; }

protected:
    void onMapReady() override;

private:
    ExclusionMap* m_exclusion;
};

}  // namespace fs
