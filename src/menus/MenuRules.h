#pragma once
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QFont>
#include <QList>
#include <QStringList>
#include <array>
#include <functional>

class QQuickItem;

#include "core/Modes.h"

namespace fs::menus {

// The main menu's mode buttons, in on-screen order: the game's table of modes.
inline constexpr const auto& kModes = kQuizModes;
using fs::kEasyStates;
using fs::kHardStates;
inline constexpr const char* kPlayedTint = "#51b579";

// Best percentages of one mode, cut to whole numbers. Missing region or entry counts as 0.
struct ModeScores
{
    int easy = 0;
    int hard = 0;
    int percent = 0;  // (easy + hard) / 2, cut
    bool played = false;
};
ModeScores modeScores(const QVariantMap& scoreDict, const QString& region, const QString& modeKey);

// "%01d:%02d.%d" of minutes (modulo 60), seconds and tenths; whole hours are dropped.
QString timeText(qint64 ms);

// Position of circle i of n on the circles' gradient: the first takes its start, the last its end.
double gradientPosition(int i, int n);

// Font fitting by line count: asset name and pixel size, or an empty asset for "no change".
// The sizes are steps of the type scale.
struct FontPick
{
    QString asset;
    int size = 0;
};
FontPick modeTitleFont(int lines);
FontPick exploreCaptionFont(int lines);
// Both choice labels of one mode button change together.
FontPick choiceLabelsFont(int easyLines, int hardLines);

// The easy and hard labels of one mode card share a size and a shape: both on one line
// ("Easy 85%") when both fit so in `width`, else both as the name over the score; both then
// shrink together, a pixel at a time down to `minSize`, while a word of either is wider than the
// box or their lines are taller than it. Measured, not read back from the labels, so fitting
// never feeds itself.
struct ChoiceFit
{
    int size = 0;
    bool twoLines = false;
    qreal lineWidth = 0;  // the widest line at that size: a label this wide breaks both alike
};
ChoiceFit fitChoiceLabels(QFont font, qreal width, qreal height, qreal lineHeight,
                          const QStringList& names, const QStringList& scores, int minSize);

// The explore card's caption: two parts joined as the language joins the parts of a heading,
// by a translated pattern ("%1. %2"; Japanese "%1・%2"). `first` and `second` are its lines
// where it takes two: the break goes before the part that comes second in the pattern.
struct TwoPartCaption
{
    QString text, first, second;
};
TwoPartCaption joinCaption(const QString& pattern, const QString& place, const QString& action);

// The rules above for the views.
class MenuRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int modeCount READ modeCount CONSTANT)
    // The decorative circles (MenuCircles): [x, y, diameter] each.
    Q_PROPERTY(QVariantList decorCircles READ decorCircles CONSTANT)
    Q_PROPERTY(QString playedTint READ playedTint CONSTANT)
    // The explore card's caption in the current language, in upper case, and its two lines.
    Q_PROPERTY(QString exploreCaption READ exploreCaption NOTIFY languageChanged)
    Q_PROPERTY(QStringList exploreCaptionLines READ exploreCaptionLines NOTIFY languageChanged)
public:
    explicit MenuRules(QObject* parent = nullptr);
    int modeCount() const { return int(kModes.size()); }
    QVariantList decorCircles() const;
    QString playedTint() const { return QString::fromLatin1(kPlayedTint); }

    // The back button: the current screen's showInterAd when it offers one (it sets the next
    // screen to the main menu and starts the hand-over), else the main menu at once.
    Q_INVOKABLE void back() const;

    // Upper case by the rules of the current translation locale (Turkish i -> İ).
    Q_INVOKABLE QString upper(const QString& text) const;

    TwoPartCaption exploreCaptionParts() const;
    QString exploreCaption() const { return exploreCaptionParts().text; }
    QStringList exploreCaptionLines() const
    {
        const TwoPartCaption c = exploreCaptionParts();
        return {c.first, c.second};
    }

    Q_INVOKABLE QString timeText(qint64 ms) const { return menus::timeText(ms); }
    // The side a mode card's picture is decoded at (ModePictures).
    Q_INVOKABLE int modePictureSide(qreal unit) const;
    Q_INVOKABLE double gradientPosition(int i, int n) const { return menus::gradientPosition(i, n); }
    // {asset, size}; size 0 means keep the font.
    Q_INVOKABLE QVariantMap modeTitleFont(int lines) const { return toMap(menus::modeTitleFont(lines)); }
    Q_INVOKABLE QVariantMap exploreCaptionFont(int lines) const { return toMap(menus::exploreCaptionFont(lines)); }
    Q_INVOKABLE QVariantMap choiceLabelsFont(int easyLines, int hardLines) const
    {
        return toMap(menus::choiceLabelsFont(easyLines, hardLines));
    }
    // {size, twoLines, lineWidth} of one card's choice labels (bold game font), from the base size, the
    // labels' box and the card's scale.
    Q_INVOKABLE QVariantMap choiceFit(const QString& easyName, const QString& hardName, const QString& easyScore,
                                      const QString& hardScore, qreal width, qreal height, int baseSize,
                                      double scale) const;

signals:
    void languageChanged();

private:
    static QVariantMap toMap(const FontPick& f) { return {{"asset", f.asset}, {"size", f.size}}; }
};

}  // namespace fs::menus
