#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

namespace fs {
class Delay;

// The language chooser's behaviour; LanguageChooser.qml lists the rows.
//
//   LanguageChoice { id: choice; onDone: settings.closeChooser() }
//   ... onClicked: choice.choose(index)
//
// A choice switches every shown text at once, stores "lang" and saves (also when it is the
// language already set), lets the current screen show the new flag, and kCloseDelayMs later
// asks the chooser to close.
class LanguageChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int picked READ picked NOTIFY pickedChanged)
    // The row of the language the game shows: the stored choice, else the device's, else
    // English (the settings screen shows the same). The chooser marks it and opens at it.
    Q_PROPERTY(int current READ current NOTIFY pickedChanged)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
public:
    static constexpr int kCloseDelayMs = 200;

    explicit LanguageChoice(QObject* parent = nullptr);

    int picked() const { return m_picked; }
    static int current();
    int count() const;
    // The offered languages in table order: {flag, name, code}.
    static QVariantList languages();

    Q_INVOKABLE void choose(int row);

signals:
    void pickedChanged();
    void done();

private:
    int m_picked = -1;
    Delay* m_close;
};

}  // namespace fs
