#pragma once
#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantList>

namespace fs {

// The in-map drop menu's behaviour: colour presets, the many-colour style, the shadow and the
// hint switch. Each change is stored and saved first, then the current screen applies it
// (MapStyleOp); a screen without it is skipped. Opening reads the switches and saves nothing.
// DropMenu.qml is the looks; DropMenuButton.qml makes a new menu per press.
class DropMenuController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)
    Q_PROPERTY(bool shadow READ shadow NOTIFY switchesChanged)
    Q_PROPERTY(bool showHint READ showHint NOTIFY switchesChanged)
    Q_PROPERTY(bool manyColours READ manyColours NOTIFY switchesChanged)
    Q_PROPERTY(int presetIndex READ presetIndex NOTIFY switchesChanged)
    Q_PROPERTY(int scaleMs READ scaleMs CONSTANT)
public:
    static constexpr int kScaleMs = 120;  // drop-in and closing, quad ease-out

    explicit DropMenuController(QObject* parent = nullptr) : QObject(parent) {}

    // {key, states, backdrop}: a palette button shows colours 1 and 3 of its preset.
    static QVariantList presets();
    bool shadow() const { return m_shadow; }
    bool showHint() const { return m_showHint; }
    bool manyColours() const { return m_many; }
    // The preset the stored style matches, or -1.
    int presetIndex() const { return m_preset; }
    int scaleMs() const { return kScaleMs; }

    Q_INVOKABLE void choosePreset(int index);
    Q_INVOKABLE void chooseManyColours();
    Q_INVOKABLE void setShadow(bool on);
    Q_INVOKABLE void setShowHint(bool on);

    void classBegin() override {}
    void componentComplete() override { read(); }

signals:
    void switchesChanged();

private:
    void read();

    bool m_shadow = true;
    bool m_showHint = false;
    bool m_many = false;
    int m_preset = -1;
};

}  // namespace fs
