#pragma once
#include <QString>

// Names of the tag groups that more than one part of the game reads or writes (see
// TagRegistry): one spelling for each.
namespace fs::tags {

inline const QString states = QStringLiteral("states");                  // state polygons
inline const QString backMap = QStringLiteral("backMap");                // the land around
inline const QString textLabel = QStringLiteral("textLabel");            // map labels
inline const QString mapLine = QStringLiteral("mapLine");                // lines drawn on the map
inline const QString correctAnswer = QStringLiteral("CorrectAnswer");    // polygons of answered states
inline const QString correctCountry = QStringLiteral("correctCountry");  // bases of answered states
inline const QString circlePointer = QStringLiteral("circlePointer");
inline const QString circlePointerHint = QStringLiteral("circlePointerHint");
inline const QString namedPointer = QStringLiteral("namedPointer");  // the state typed on the keyboard
inline const QString capitalIcon = QStringLiteral("capitalIcon");
inline const QString flagDetail = QStringLiteral("flagDetail");  // open collected flags
inline const QString flagPop = QStringLiteral("flagPop");        // explore banners and anchors
inline const QString cityCircle = QStringLiteral("cityCircle");  // explore city-icon circles

}  // namespace fs::tags
