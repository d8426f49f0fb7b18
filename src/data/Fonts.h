#pragma once
// The game's fonts: Comfortaa (SIL OFL), shipped under assets/fonts. It covers Latin with the
// Czech, Polish, Hungarian and Turkish letters, and Cyrillic; Chinese, Japanese and Korean text
// falls back to the system's Noto CJK fonts glyph by glyph.
//
// Call fs::loadGameFonts() once after the QGuiApplication exists (main does). QML reads the
// singleton GameFonts:  font.family: GameFonts.question; font.bold: true
// or, for a fitted copy of a named font asset:  font: GameFonts.font("resize1", 25)

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace fs {

struct GameFontFamilies {
    QString question;   // the quiz question label (bold)
    QString resize1, resize2, resize3, resizeFit;  // smaller copies for labels that wrap (bold)
    QString text;       // plain interface text (regular)
    QStringList registered;  // every family the shipped files added
    bool ok = false;         // false if a font file could not be registered
};

// Registers the shipped font files with QFontDatabase; later calls return the first result.
const GameFontFamilies& loadGameFonts();

// A font for one of the roles above ("question", "resize1", ..., "text") at a pixel size.
// An unknown role gives the plain text font.
QFont gameFont(const QString& role, int pixelSize);

class GameFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString question READ question CONSTANT)
    Q_PROPERTY(QString resize1 READ resize1 CONSTANT)
    Q_PROPERTY(QString resize2 READ resize2 CONSTANT)
    Q_PROPERTY(QString resize3 READ resize3 CONSTANT)
    Q_PROPERTY(QString resizeFit READ resizeFit CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
public:
    explicit GameFonts(QObject* parent = nullptr) : QObject(parent) { loadGameFonts(); }
    QString question() const { return loadGameFonts().question; }
    QString resize1() const { return loadGameFonts().resize1; }
    QString resize2() const { return loadGameFonts().resize2; }
    QString resize3() const { return loadGameFonts().resize3; }
    QString resizeFit() const { return loadGameFonts().resizeFit; }
    QString text() const { return loadGameFonts().text; }
    Q_INVOKABLE QFont font(const QString& role, int pixelSize) const { return gameFont(role, pixelSize); }
};

} // namespace fs
