#pragma once
#include <QObject>
#include <QQmlEngine>

namespace fs {

// Small platform services.
class Device : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Device(QObject* parent = nullptr) : QObject(parent) {}

    // The device locale as the platform reports it, language and region ("de_DE").
    Q_INVOKABLE static QString locale();
    // Tests pretend to be a device elsewhere; an empty text restores the platform's answer.
    static void setLocaleForTest(const QString& name);
};

}  // namespace fs
