/*
 * Hands the map's start and right answers to ExclusionMap, setting up the slide-in before
 * QuizScreen's own map-ready step runs.
 */
#include "quiz/ExclusionQuiz.h"

#include "quiz/ExclusionMap.h"

namespace fs {

ExclusionQuiz::ExclusionQuiz(QQuickItem* parent) : QuizScreen(parent), m_exclusion(new ExclusionMap(this)) {}

void ExclusionQuiz::onMapReady()
{
    m_exclusion->countrySetBack(core()->rng());
    QuizScreen::onMapReady();
}

void ExclusionQuiz::paintRight(const QString& state, const QColor&)
{
    m_exclusion->exclude(state);
}

}  // namespace fs
