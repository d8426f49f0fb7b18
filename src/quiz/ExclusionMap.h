#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>

namespace fs {
class MapScreen;
class StateBase;

// What the exclusion mode does to its map. At start the states slide in from the right over dark
// silhouettes of themselves; a found state turns into a dark grey hole while a copy of it in its
// colour slides off to the right and fades. Picking reads the colour-ID image, so the game is
// playable while the states still slide.
class ExclusionMap : public QObject
{
    Q_OBJECT
public:
    explicit ExclusionMap(MapScreen* screen);

    // `countrySetBack`: silhouettes in `backMap` in the back-map colour darkened, every base moved
    // right and made transparent, and after the delay each slides back in its own time. Once.
    void countrySetBack(QRandomGenerator& rng);
    // A found state: its sliding copy, then the state painted dark and tagged CorrectAnswer, so
    // no style repaints it. Each call's copy moves and goes on its own.
    void exclude(const QString& state);

    // A base's slide duration (ms), drawn at countrySetBack.
    int slideMs(const QString& state) const { return m_slideMs.value(state); }
    // Sliding copies still on the map.
    QList<StateBase*> slidingCopies() const;

private:
    void moveBack();
    StateBase* copyBase(StateBase* base, QObject* layer);

    QPointer<MapScreen> m_screen;
    QHash<QString, int> m_slideMs;
    QHash<QString, double> m_home;  // each base's own x, its place on the map
    QList<QPointer<StateBase>> m_copies;
    bool m_set = false;
};

}  // namespace fs
