#pragma once
#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QAbstractAnimation;
class QNetworkAccessManager;


namespace fs {

// What one answer of the entity API says, read without trusting it.
struct ArticleAnswer
{
    bool valid = false;     // a JSON object
    bool warnings = false;  // its first key (in the order of the text) is "warnings"
    QUrl url;               // entities -> id -> sitelinks -> site -> url, when that is a text
};

// Reads an answer body (UTF-8 JSON). Any input is safe: a body that is not an object gives
// valid = false, a missing or non-text path an empty url. The url is not checked here; only
// UrlOpener decides what may be opened.
ArticleAnswer articleUrlFromAnswer(const QByteArray& body, const QString& entityId, const QString& site);

// The article request of the query keys in their fixed order ("sitelinks/urls" with its slash
// as it stands) on `base` (scheme and host).
QUrl articleRequestUrl(const QUrl& base, const QString& entityId, const QString& site);

// Looks up a state's encyclopedia article in a language and opens it in the browser, through
// UrlOpener. At most one request is in flight; a new start cancels it, and destroying the lookup
// drops it. An answer whose first key is "warnings" (the language has no site) is asked once
// more of the English site. Failures of any kind open nothing and say nothing.
//
// Bounded against any server: an answer longer than kMaxAnswerBytes is dropped as soon as it
// says so or grows past it (so reading and parsing it stay cheap), and kTimeLimitMs on the
// game's clock after start(), retry included, the lookup ends and nothing opens.
class ArticleLookup : public QObject
{
    Q_OBJECT
public:
    // An answer naming one site's link is a few hundred bytes.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024;
    static constexpr int kTimeLimitMs = 10000;

    explicit ArticleLookup(QObject* parent = nullptr);
    ~ArticleLookup() override;

    void start(const QString& entityId, const QString& language);
    bool busy() const { return m_reply != nullptr; }
    QString site() const { return m_site; }

    // "https://" + the build's host, unless a test points the lookup at its own server.
    static QUrl base();
    static void setBaseForTest(const QUrl& base);  // an empty url restores the build's host

signals:
    // Every answer or failure that ended a request (for tests and the busy look).
    void finished(bool opened);

private:
    void send();
    void onReply(QNetworkReply* reply);
    bool takeBody(QNetworkReply* reply);  // false when the answer is over the cap
    void end(bool opened);
    void drop();

    QNetworkAccessManager* m_net = nullptr;
    QPointer<QNetworkReply> m_reply;
    QPointer<QAbstractAnimation> m_limit;
    QByteArray m_body;
    QString m_entity;
    QString m_site;
    bool m_retried = false;
};

}  // namespace fs
