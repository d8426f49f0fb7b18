#pragma once
#include <QObject>
#include <QQmlEngine>

namespace fs {

// The interface's text sizes, in screen units on a phone: every screen draws its text at one of
// these, grown by its layout scale (ScreenLayout.scale), so siblings always match and the
// start-up makes few font engines. The fitted sizes of wrapped captions land on these steps too.
//
//   Text { font.pixelSize: Math.round(TypeScale.body * metrics.scale) }
namespace type {
inline constexpr int kSmall = 14;    // the smallest a fitted label shrinks to, captions above a value
inline constexpr int kCaption = 16;  // secondary lines: descriptions, the banner, a two-line title
inline constexpr int kBody = 20;     // names and values: mode titles, rows, percentages
inline constexpr int kLabel = 24;    // buttons and headings: choices, try again, a box's header
inline constexpr int kTitle = 30;    // a screen's title
inline constexpr int kDisplay = 64;  // the one figure a screen is about: the result's score
}  // namespace type

class TypeScale : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int small READ small CONSTANT)
    Q_PROPERTY(int caption READ caption CONSTANT)
    Q_PROPERTY(int body READ body CONSTANT)
    Q_PROPERTY(int label READ label CONSTANT)
    Q_PROPERTY(int title READ title CONSTANT)
    Q_PROPERTY(int display READ display CONSTANT)
public:
    explicit TypeScale(QObject* parent = nullptr) : QObject(parent) {}
    static int small() { return type::kSmall; }
    static int caption() { return type::kCaption; }
    static int body() { return type::kBody; }
    static int label() { return type::kLabel; }
    static int title() { return type::kTitle; }
    static int display() { return type::kDisplay; }
};

}  // namespace fs
