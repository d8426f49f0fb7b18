#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

#include "core/ColorText.h"

namespace fs {

// What a key accepts. Values read from the file or handed to set_setting are conformed to it,
// so a damaged or hand-edited file cannot put a list where a screen expects a number.
enum class SettingKind {
    Any,        // keys the table does not define: taken as they come
    Integer,    // reals are rounded
    Number,     // integer or real
    Boolean,
    Text,
    ColorList,  // the five colour texts of a map style
    ScoreDict,  // region -> level name -> real percentage 0..100
    Progress,   // state -> {"right": n, "wrong": n}, counts 0 or more
};

struct SettingEntry
{
    QString key;
    QVariant value;
    SettingKind kind = SettingKind::Any;
};

struct SettingSection
{
    QString name;
    QList<SettingEntry> entries;

    SettingEntry* find(const QString& key);
    const SettingEntry* find(const QString& key) const;
};

// Sections and keys in insertion order; load, save and reset walk them in that order.
// Values are Qt value types (QVariantMap/QVariantList are implicitly shared, so a copy of the
// table is a deep copy as far as any holder can tell).
struct SettingsTable
{
    QList<SettingSection> sections;

    SettingSection* section(const QString& name);
    const SettingSection* section(const QString& name) const;
    SettingEntry* entry(const QString& section, const QString& key);
    const SettingEntry* entry(const QString& section, const QString& key) const;
};

// The built-in defaults; never changes at run time.
const SettingsTable& defaultSettings();

// The mode keys in main-menu order.
const QStringList& modeKeys();

// value conformed to kind, or nothing when it does not fit.
std::optional<QVariant> conformSetting(SettingKind kind, const QString& key, const QVariant& value);

}  // namespace fs
