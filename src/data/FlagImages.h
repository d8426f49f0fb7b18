#pragma once
// The flag sheets as Qt Quick image providers: "image://flags/al" is Alabama's frame of the
// state-flag sheet, "image://langflags/Japan" a language's frame. Each sheet is decoded once per
// process and every flag is cut from that one picture (an Image with sourceClipRect decodes the
// whole sheet again for each flag it shows).

#include <QImage>
#include <QQuickImageProvider>
#include <QString>
#include <QUrl>

class QQmlEngine;

namespace fs {

enum class FlagSheet { States, Languages };

// The one decoded picture of each sheet, shared by every engine. Thread-safe; the first call for
// a sheet decodes it, later ones wait for that decode or return at once. The state sheet (5.5 MB
// decoded) is held only while a screen that shows state flags is open or being opened.
class FlagSheetImages
{
public:
    // The frame of `key` (state codes in either case; language keys as in FlagLangSheetClass),
    // at the sheet's pixels. Any key outside the table, or a sheet that fails to decode, gives a
    // null image. A sheet let go is decoded again and kept until the next release.
    static QImage frame(FlagSheet sheet, const QString& key);
    // Decodes the language sheet on the global thread pool, once (the start-up calls it after
    // the menu's first frame: the menu's language chooser shows it).
    static void preload();
    // Starts decoding the sheet on the global thread pool unless it is held, and keeps it: a
    // screen asked for that shows its flags finds it decoded, or being decoded, as it builds.
    static void prepare(FlagSheet sheet);
    // Lets the sheet go (the flags cut from it stay with whoever shows them).
    static void release(FlagSheet sheet);
    // Whether the sheet's picture is held (tests).
    static bool isHeld(FlagSheet sheet);
};

class FlagImageProvider : public QQuickImageProvider
{
public:
    explicit FlagImageProvider(FlagSheet sheet);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    FlagSheet m_sheet;
};

// Adds "flags" and "langflags" to the engine (once; again does nothing).
void installFlagImages(QQmlEngine* engine);

// The addresses the views show: "image://flags/<code>" and "image://langflags/<key>"; no key
// (a view whose key is not bound yet) gives no address, so no picture and no request.
QUrl stateFlagUrl(const QString& code);
QUrl langFlagUrl(const QString& key);

}  // namespace fs
