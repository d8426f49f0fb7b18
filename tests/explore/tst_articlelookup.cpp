#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>
#include <optional>

#include "core/UrlOpener.h"
#include "explore/ArticleLookup.h"

using fs::ArticleLookup;

namespace {

struct Answer
{
    int status = 200;
    QByteArray body;
};

// A one-request-per-connection HTTP server on 127.0.0.1. Each request's target is recorded; the
// script answers it, or holds it (no answer) when it returns nothing.
class LocalWiki : public QObject
{
public:
    std::function<std::optional<Answer>(const QByteArray& target)> script;
    QList<QByteArray> targets;
    QList<QTcpSocket*> held;

    LocalWiki()
    {
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
        });
        ArticleLookup::setBaseForTest(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())));
    }
    ~LocalWiki() override { ArticleLookup::setBaseForTest({}); }

    static QByteArray reply(const Answer& a)
    {
        return "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Type: application/json\r\nContent-Length: "
            + QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n" + a.body;
    }

private:
    void read(QTcpSocket* s)
    {
        QByteArray& buf = pending[s];
        buf += s->readAll();
        if (!buf.contains("\r\n\r\n"))
            return;
        const QByteArray target = buf.left(buf.indexOf("\r\n")).split(' ').value(1);
        targets << target;
        if (const std::optional<Answer> a = script(target)) {
            s->write(reply(*a));
            s->disconnectFromHost();
        } else {
            held << s;
        }
    }
    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> pending;
};

// JSON written with single quotes, which no test text needs.
QByteArray json(const char* text)
{
    return QByteArray(text).replace('\'', '"');
}

QByteArray sitelink(const QString& site, const QString& url)
{
    return QString::fromUtf8(json("{'entities':{'Q173':{'type':'item','id':'Q173','sitelinks':{'%1':{'site':'%1','title':'Alabama','url':'%2'}}}},'success':1}"))
        .arg(site, url)
        .toUtf8();
}
const QByteArray kWarnings = json("{'warnings':{'wbgetentities':{'*':'Unrecognized value for parameter sitefilter: xxwiki'}},'entities':{'Q173':{'type':'item','id':'Q173','sitelinks':{}}},'success':1}");

QByteArray siteOf(const QByteArray& target)
{
    const int at = target.indexOf("sitefilter=") + 11;
    return target.mid(at, target.indexOf('&', at) - at);
}

}  // namespace

class TstArticleLookup : public QObject
{
    Q_OBJECT
    QList<QUrl> opened;

    // Runs one lookup to its end; what was opened is in `opened`.
    static bool lookUp(const QString& language)
    {
        ArticleLookup l;
        QSignalSpy done(&l, &ArticleLookup::finished);
        l.start(QStringLiteral("Q173"), language);
        return done.wait(10000);
    }

private slots:
    void init()
    {
        opened.clear();
        fs::UrlOpener::setSinkForTest([this](const QUrl& u) { opened << u; });
    }
    void cleanup() { fs::UrlOpener::setSinkForTest({}); }

    void requestAndOpen()
    {
        LocalWiki wiki;
        wiki.script = [](const QByteArray&) { return Answer{200, sitelink("ptwiki", "https://pt.wikipedia.org/wiki/Alabama")}; };
        QVERIFY(lookUp("pt_BR"));
        QCOMPARE(wiki.targets,
                 QList<QByteArray>{"/w/api.php?action=wbgetentities&ids=Q173&props=sitelinks/urls&sitefilter=ptwiki&format=json"});
        QCOMPARE(opened, QList<QUrl>{QUrl("https://pt.wikipedia.org/wiki/Alabama")});
    }

    void warningsAskEnglishOnce_data()
    {
        QTest::addColumn<bool>("englishAnswers");
        QTest::newRow("english site answers") << true;
        QTest::newRow("english warns again") << false;
    }
    void warningsAskEnglishOnce()
    {
        QFETCH(bool, englishAnswers);
        LocalWiki wiki;
        wiki.script = [&](const QByteArray& t) {
            // The second warning carries a link as well: it still opens nothing.
            if (siteOf(t) == "enwiki")
                return Answer{200, englishAnswers ? sitelink("enwiki", "https://en.wikipedia.org/wiki/Alabama")
                                                  : QByteArray("{\"warnings\":{}," + sitelink("enwiki", "https://en.wikipedia.org/wiki/Alabama").mid(1))};
            return Answer{200, kWarnings};
        };
        ArticleLookup l;
        QSignalSpy done(&l, &ArticleLookup::finished);
        l.start("Q173", "xx");
        QVERIFY(done.wait(10000));
        QCOMPARE(wiki.targets.size(), 2);
        QCOMPARE(siteOf(wiki.targets[0]), "xxwiki");
        QCOMPARE(siteOf(wiki.targets[1]), "enwiki");
        QCOMPARE(opened.size(), englishAnswers ? 1 : 0);
        QCOMPARE(done.size(), 1);
    }

    void failuresOpenNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        const QByteArray good = sitelink("dewiki", "https://de.wikipedia.org/wiki/Alabama");
        QTest::newRow("404") << 404 << good;
        QTest::newRow("500") << 500 << good;
        QTest::newRow("redirect") << 302 << good;
        QTest::newRow("garbage") << 200 << QByteArray("\x89PNG not json {{{");
        QTest::newRow("array") << 200 << QByteArray("[1,2]");
        QTest::newRow("no article in the language") << 200 << json("{'entities':{'Q173':{'sitelinks':{}}}}");
        QTest::newRow("url not a text") << 200 << json("{'entities':{'Q173':{'sitelinks':{'dewiki':{'url':7}}}}}");
        QTest::newRow("plain http") << 200 << sitelink("dewiki", "http://de.wikipedia.org/wiki/Alabama");
        QTest::newRow("script") << 200 << sitelink("dewiki", "javascript:alert(1)");
        QTest::newRow("a file") << 200 << sitelink("dewiki", "file:///etc/passwd");
        QTest::newRow("relative") << 200 << sitelink("dewiki", "/wiki/Alabama");
    }
    void failuresOpenNothing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        LocalWiki wiki;
        wiki.script = [&](const QByteArray&) { return Answer{status, body}; };
        QVERIFY(lookUp("de_DE"));
        QCOMPARE(wiki.targets.size(), 1);
        QVERIFY(opened.isEmpty());
    }

    void failedConnectionOpensNothing()
    {
        std::optional<LocalWiki> wiki(std::in_place);
        const QUrl base = ArticleLookup::base();
        wiki.reset();  // nothing listens there any more
        ArticleLookup::setBaseForTest(base);
        ArticleLookup l;
        QSignalSpy done(&l, &ArticleLookup::finished);
        l.start("Q173", "de");
        QVERIFY(done.wait(10000));
        QCOMPARE(done.first().first().toBool(), false);
        QVERIFY(opened.isEmpty());
        ArticleLookup::setBaseForTest({});
    }

    void newPressCancelsTheFirst()
    {
        LocalWiki wiki;
        wiki.script = [](const QByteArray& t) -> std::optional<Answer> {
            if (t.contains("ids=Q173"))
                return std::nullopt;  // the first request hangs
            return Answer{200, json("{'entities':{'Q816':{'sitelinks':{'frwiki':{'url':'https://fr.wikipedia.org/wiki/Arizona'}}}}}")};
        };
        ArticleLookup l;
        QSignalSpy done(&l, &ArticleLookup::finished);
        l.start("Q173", "fr");
        QTRY_COMPARE_WITH_TIMEOUT(wiki.targets.size(), 1, 10000);
        QVERIFY(l.busy());
        l.start("Q816", "fr");
        QVERIFY(done.wait(10000));
        // The held answer arrives after all; the cancelled request must not act on it.
        for (QTcpSocket* s : wiki.held) {
            s->write(LocalWiki::reply({200, sitelink("frwiki", "https://fr.wikipedia.org/wiki/Alabama")}));
            s->disconnectFromHost();
        }
        QCoreApplication::processEvents();
        QCOMPARE(opened, QList<QUrl>{QUrl("https://fr.wikipedia.org/wiki/Arizona")});
        QCOMPARE(done.size(), 1);
    }

    void firstKeyInTextOrder_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("warnings");
        QTest::newRow("warnings first, entities after") << json(" {'warnings':{},'entities':{}}") << true << true;
        QTest::newRow("warnings after success") << json("{'success':1,'warnings':{}}") << true << false;
        QTest::newRow("escaped key") << json("{ 'warn\\u0069ngs' : 1 }") << true << true;
        QTest::newRow("empty object") << QByteArray("{}") << true << false;
        QTest::newRow("unterminated") << json("{'warnings") << false << false;
        QTest::newRow("empty body") << QByteArray() << false << false;
    }
    void firstKeyInTextOrder()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, valid);
        QFETCH(bool, warnings);
        const fs::ArticleAnswer a = fs::articleUrlFromAnswer(body, "Q173", "enwiki");
        QCOMPARE(a.valid, valid);
        QCOMPARE(a.warnings, warnings);
        QVERIFY(a.url.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstArticleLookup)
#include "tst_articlelookup.moc"
