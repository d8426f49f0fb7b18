/*
 * Asks an entity API for one site's article link, reads the JSON answer within a size cap and a
 * time limit, and hands the link to UrlOpener. start() sets up the time limit and calls send();
 * the reply's signals then lead to onReply(), which either sends one second request to the
 * fallback site or finishes. Outcomes go through end(), which clears the state with drop() before
 * it emits finished(). A reply counts only while it is the one in m_reply, so that pointer is both
 * the busy flag and the guard against stale signals.
 */
#include "explore/ArticleLookup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include "core/BuildConfig.h"
#include "core/UrlOpener.h"
#include "core/WaitAnimation.h"
#include "explore/ExploreRules.h"

namespace fs {
namespace {

// One value shared by every lookup in the process; while it is empty, base() builds the address
// from the build's host.
QUrl& testBase()
{
    static QUrl b;
    return b;
}

bool jsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The first key of the object that `body` holds, in the order of the text. QJsonObject keeps
// its keys sorted, so the key is read from the text itself; the body is already known to be a
// valid JSON object, so after '{' comes '}' or the key's string token.
QString firstKey(const QByteArray& body)
{
    qsizetype i = 0;
    while (i < body.size() && jsonSpace(body[i]))
        ++i;
    if (i >= body.size() || body[i] != '{')
        return {};
    ++i;
    while (i < body.size() && jsonSpace(body[i]))
        ++i;
    if (i >= body.size() || body[i] != '"')
        return {};
    const qsizetype begin = i++;
    // A backslash skips the character after it too, so in {"a\"b":1} the escaped quote does not
    // end the key. The skip can step past the end of the text, which the size test below catches.
    while (i < body.size() && body[i] != '"')
        i += body[i] == '\\' ? 2 : 1;
    if (i >= body.size())
        return {};
    // The JSON reader decodes the token's escapes.
    const QByteArray token = '[' + body.mid(begin, i + 1 - begin) + ']';
    // The brackets around the token make it a one-element array, because QJsonDocument holds an
    // array or an object at its top, not a bare string.
    return QJsonDocument::fromJson(token).array().at(0).toString();
}

}  // namespace

ArticleAnswer articleUrlFromAnswer(const QByteArray& body, const QString& entityId, const QString& site)
{
    ArticleAnswer a;
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return a;
    a.valid = true;
    a.warnings = firstKey(body) == QLatin1String("warnings");
    // No level needs its own check: a missing key or a value of another type turns into an empty
    // object, and the last step then yields a value that is not a string.
    const QJsonValue url = doc.object()
                               .value(QStringLiteral("entities"))
                               .toObject()
                               .value(entityId)
                               .toObject()
                               .value(QStringLiteral("sitelinks"))
                               .toObject()
                               .value(site)
                               .toObject()
                               .value(QStringLiteral("url"));
    // Strict mode does not repair a malformed address but leaves the url invalid.
    if (url.isString())
        a.url = QUrl(url.toString(), QUrl::StrictMode);
    return a;
}

QUrl articleRequestUrl(const QUrl& base, const QString& entityId, const QString& site)
{
    // Only the path and query are replaced, so the scheme, host and port of a test server survive.
    QUrl url = base;
    url.setPath(QStringLiteral("/w/api.php"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("action"), QStringLiteral("wbgetentities"));
    q.addQueryItem(QStringLiteral("ids"), entityId);
    q.addQueryItem(QStringLiteral("props"), QStringLiteral("sitelinks/urls"));
    q.addQueryItem(QStringLiteral("sitefilter"), site);
    q.addQueryItem(QStringLiteral("format"), QStringLiteral("json"));
    url.setQuery(q);
    return url;
}

ArticleLookup::ArticleLookup(QObject* parent) : QObject(parent) {}

ArticleLookup::~ArticleLookup()
{
    drop();
}

QUrl ArticleLookup::base()
{
    if (!testBase().isEmpty())
        return testBase();
    QUrl u;
    u.setScheme(QStringLiteral("https"));
    u.setHost(QString::fromLatin1(build::kWikiHost));
    return u;
}

void ArticleLookup::setBaseForTest(const QUrl& base)
{
    testBase() = base;
}

void ArticleLookup::start(const QString& entityId, const QString& language)
{
    // Cancels an earlier lookup without emitting finished() for it; only the new one reports.
    drop();
    m_entity = entityId;
    m_site = explore::siteKey(language);
    m_retried = false;
    // Started here and not in send(), so a retry gets what is left of the time: if the first
    // answer took 7000 ms, the second request has 3000.
    auto* limit = new WaitAnimation(kTimeLimitMs, this);
    connect(limit, &QAbstractAnimation::finished, this, [this] {
        if (busy())
            end(false);
    });
    m_limit = limit;
    limit->start(QAbstractAnimation::DeleteWhenStopped);
    send();
}

void ArticleLookup::send()
{
    if (!m_net)
        m_net = new QNetworkAccessManager(this);
    // Without this a retry's answer would be appended to the first one and parse as neither.
    m_body.clear();
    QNetworkRequest req(articleRequestUrl(base(), m_entity, m_site));
    // A redirect is an answer other than 200, which opens nothing.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = m_net->get(req);
    // What the network layer holds for us stays near the cap too.
    reply->setReadBufferSize(kMaxAnswerBytes + 1);
    m_reply = reply;
    // A declared length over the cap ends the lookup before the body is read. An answer that
    // declares none is caught by the count in takeBody().
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (reply == m_reply && length.isValid() && length.toLongLong() > kMaxAnswerBytes)
            end(false);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply == m_reply && !takeBody(reply))
            end(false);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReply(reply); });
}

bool ArticleLookup::takeBody(QNetworkReply* reply)
{
    // Reads at most one byte past the cap, enough to tell "full" from "too long": with 65000 bytes
    // held it asks for up to 537, and a total of 65537 fails the test while 65536 passes.
    m_body += reply->read(kMaxAnswerBytes + 1 - m_body.size());
    return m_body.size() <= kMaxAnswerBytes;
}

void ArticleLookup::onReply(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // takeBody() also collects what arrived since the last readyRead, so it must run before the
    // body is parsed.
    if (reply->error() != QNetworkReply::NoError || status != 200 || !takeBody(reply)) {
        end(false);
        return;
    }
    // The reply is done with; cleared here, it is not aborted by the drop() inside end().
    m_reply = nullptr;
    const ArticleAnswer a = articleUrlFromAnswer(m_body, m_entity, m_site);
    // Only a site other than the fallback is asked again. If the first request already went to the
    // fallback site, warnings do not stop its url from being tried.
    if (a.warnings && m_site != QLatin1String(explore::kFallbackSite)) {
        m_site = QString::fromLatin1(explore::kFallbackSite);
        m_retried = true;
        send();
        return;
    }
    // A retry that again meets "warnings" ends here, whatever else the answer holds.
    end(a.valid && !(a.warnings && m_retried) && UrlOpener::open(a.url));
}

void ArticleLookup::end(bool opened)
{
    // Dropping first means a slot on finished() sees busy() as false and can call start() without
    // its new request being cancelled here.
    drop();
    emit finished(opened);
}

void ArticleLookup::drop()
{
    if (QNetworkReply* r = m_reply.data()) {
        // Cleared and disconnected before abort(), which emits finished at once and would
        // otherwise re-enter onReply().
        m_reply = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
    if (QAbstractAnimation* limit = m_limit.data()) {
        m_limit.clear();
        limit->disconnect(this);
        limit->stop();  // deletes it
    }
    m_body.clear();
}

}  // namespace fs
