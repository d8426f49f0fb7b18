#pragma once
// QML access to the flag atlases:
//   Image { source: FlagAtlas.stateFlag("al") }    // one frame of the sheet decoded once
//   Image { source: FlagAtlas.singleFlag("al") }   // one flag, large
//   Image { source: FlagAtlas.langFlag("Japan") }
// Frames give a flag's size; the sheets themselves are for tools (an Image of a sheet with
// sourceClipRect decodes the whole sheet for each flag).

#include <QObject>
#include <QRect>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "data/FlagSheets.h"

namespace fs {

class FlagAtlas : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList stateKeys READ stateKeys CONSTANT)
    Q_PROPERTY(QStringList langKeys READ langKeys CONSTANT)
public:
    explicit FlagAtlas(QObject* parent = nullptr) : QObject(parent) {}

    QStringList stateKeys() const { return m_us.keys(); }
    QStringList langKeys() const { return m_lang.keys(); }

    // Keys are case-insensitive for state flags ("AL" and "al" both work). Unknown keys give an
    // empty rect, which an Image treats as "no clip": callers pass built-in keys only.
    Q_INVOKABLE QRect stateFrame(const QString& key) const;
    Q_INVOKABLE QRect langFrame(const QString& key) const;
    Q_INVOKABLE QUrl singleFlag(const QString& key) const;
    // Served by FlagImageProvider, which the screen switcher puts on its engine.
    Q_INVOKABLE QUrl stateFlag(const QString& key) const;
    Q_INVOKABLE QUrl langFlag(const QString& key) const;

    static QUrl toUrl(const QString& resourcePath);  // ":/x" -> "qrc:/x"

private:
    UsFlagSheetClass m_us;
    FlagLangSheetClass m_lang;
};

} // namespace fs
