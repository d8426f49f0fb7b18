#pragma once
#include <QColor>
#include <QObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <random>

#include "core/ColorText.h"
#include "core/Modes.h"
#include "data/MapArt.h"

namespace fs {

class StatePolygon;

// The map-style settings a map screen reads when it styles the map.
struct StyleSettings
{
    bool color256 = false;
    bool shadow = true;
    QStringList mapStyle;  // five colour texts, by role: states, back map, backdrop, shadow, labels

    static QStringList defaultMapStyle();
    static StyleSettings defaults();
    // The live settings of the running game (defaults when there is no Global).
    static StyleSettings fromGlobal();
    // The five role colours; a missing or unreadable entry takes its default.
    std::array<QColor, 5> colors() const;
    // The tint a map screen styled by these settings shows the pictures of a role in when it
    // opens; invalid where there is none to tell (states in many colours each have their own).
    QColor openingTint(mapart::PictureRole role) const;
};

// Everything a style touches on a map screen.
class StyleTargets
{
public:
    virtual ~StyleTargets() = default;
    // State bases under the state plane in creation order, each with its polygons.
    virtual QList<QList<StatePolygon*>> basesInOrder() const = 0;
    virtual QList<QObject*> tagged(const QString& tag) const = 0;
    virtual bool hasTag(QObject* element, const QString& tag) const = 0;
    virtual void setBackdropColor(const QColor& c) = 0;
    virtual void setShadowTint(const QColor& c) = 0;
};

// The flat and many-colour styles. Owns the 60-entry palette, which is shuffled after every
// many-colour application and keeps its order for the screen's lifetime.
class ColorStyle
{
public:
    static constexpr int kPaletteSize = 60;
    static const std::array<QColor, kPaletteSize>& basePalette();
    static const QColor kManyBackMap, kManyBackdrop, kManyShadow, kManyLabel, kManyCityCircle;

    explicit ColorStyle(StyleVariant variant = StyleVariant::Quiz, quint32 seed = std::random_device{}());

    StyleVariant variant() const { return m_variant; }
    void setVariant(StyleVariant v) { m_variant = v; }
    const std::array<QColor, kPaletteSize>& palette() const { return m_palette; }

    void applyFlat(StyleTargets& t, const StyleSettings& s);
    void applyMany(StyleTargets& t, const StyleSettings& s);

    // Sets "tint" when the element has one, otherwise "color".
    static void tintElement(QObject* element, const QColor& c);

private:
    bool keepsAnswered() const { return m_variant == StyleVariant::Quiz; }

    StyleVariant m_variant;
    std::array<QColor, kPaletteSize> m_palette;
    std::mt19937 m_rng;
};

}  // namespace fs
