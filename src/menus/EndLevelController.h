#pragma once
#include <QObject>
#include <QQmlEngine>

namespace fs {

// What the end-of-level screen shows and where its buttons lead, read from Global's run
// parameters when the screen opens.
//
//   EndLevelController { id: result }
//   Text { text: qsTranslate("ui", result.titleKey) }  ...  result.leave("ButtonBack")
class EndLevelController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleKey READ titleKey CONSTANT)
    Q_PROPERTY(QString scoreText READ scoreText CONSTANT)
    Q_PROPERTY(QString timeText READ timeText CONSTANT)
    Q_PROPERTY(bool newBest READ newBest CONSTANT)
public:
    explicit EndLevelController(QObject* parent = nullptr);

    QString titleKey() const { return m_title; }
    QString scoreText() const { return m_score; }  // "85 %"
    QString timeText() const { return m_time; }    // "1:01.2"
    bool newBest() const { return m_newBest; }

    // "ButtonTryAgain" keeps sceneAdLoad (the quiz that just ended), "ButtonBack" sets it to the
    // main menu; either way the caller then starts the hand-over.
    Q_INVOKABLE void pickTarget(const QString& buttonName) const;

private:
    QString m_title;
    QString m_score;
    QString m_time;
    bool m_newBest = false;
};

}  // namespace fs
