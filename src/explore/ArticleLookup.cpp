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
#include "explore/ExploreRules.h"

namespace fs {
namespace {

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
    while (i < body.size() && body[i] != '"')
        i += body[i] == '\\' ? 2 : 1;
    if (i >= body.size())
        return {};
    // The JSON reader decodes the token's escapes.
    const QByteArray token = '[' + body.mid(begin, i + 1 - begin) + ']';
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
    if (url.isString())
        a.url = QUrl(url.toString(), QUrl::StrictMode);
    return a;
}

QUrl articleRequestUrl(const QUrl& base, const QString& entityId, const QString& site)
{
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
    drop();
    m_entity = entityId;
    m_site = explore::siteKey(language);
    m_retried = false;
    send();
}

void ArticleLookup::send()
{
    if (!m_net)
        m_net = new QNetworkAccessManager(this);
    QNetworkRequest req(articleRequestUrl(base(), m_entity, m_site));
    // A redirect is an answer other than 200, which opens nothing.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = m_net->get(req);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReply(reply); });
}

void ArticleLookup::onReply(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        emit finished(false);
        return;
    }
    const ArticleAnswer a = articleUrlFromAnswer(reply->readAll(), m_entity, m_site);
    if (a.warnings && m_site != QLatin1String(explore::kFallbackSite)) {
        m_site = QString::fromLatin1(explore::kFallbackSite);
        m_retried = true;
        send();
        return;
    }
    // A retry that again meets "warnings" ends here, whatever else the answer holds.
    const bool opened = a.valid && !(a.warnings && m_retried) && UrlOpener::open(a.url);
    emit finished(opened);
}

void ArticleLookup::drop()
{
    if (QNetworkReply* r = m_reply.data()) {
        m_reply = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
}

}  // namespace fs
