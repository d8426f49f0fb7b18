/*
 * Runs the article lookup against an HTTP server on the loopback address and checks which web
 * address, if any, ends up opened. The server's constructor points the lookup's static base at
 * itself, so it has to exist before start() is called, with its script set before a request
 * arrives. A request goes from the lookup to the script, the answer goes back, and the lookup
 * reports through finished; links it opens land in a list by way of the sink that init() installs.
 * Cases then compare the recorded targets, the opened list and the number of finished signals.
 */
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>
#include <optional>

#include "TestDriver.h"
#include "core/UrlOpener.h"
#include "explore/ArticleLookup.h"

using fs::ArticleLookup;

namespace {

struct Answer
{
    int status = 200;
    QByteArray body;
    qint64 length = -1;  // Content-Length: -1 the body's, -2 none (the body ends with the connection)
    bool hold = false;   // the connection stays open after the body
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
        // No port is named, so the system picks a free one; the base below is built from
        // serverPort() and therefore needs listen() to have succeeded.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
        });
        ArticleLookup::setBaseForTest(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())));
    }
    // The base is static and would outlive the server, so it is cleared here. A case that destroys
    // its server early has to set the base again itself.
    ~LocalWiki() override { ArticleLookup::setBaseForTest({}); }

    static QByteArray reply(const Answer& a)
    {
        // Only -1 is replaced by the real size. -2 stays negative and leaves the header out, while
        // a length above the body's size announces bytes that are still owed, which a test can
        // send later.
        const qint64 length = a.length == -1 ? a.body.size() : a.length;
        return "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Type: application/json\r\n"
            + (length >= 0 ? "Content-Length: " + QByteArray::number(length) + "\r\n" : QByteArray())
            + "Connection: close\r\n\r\n" + a.body;
    }

private:
    // A request may arrive in pieces, so bytes are gathered per socket until the blank line that
    // ends the headers. The target is recorded and the socket answered or held within one call, so
    // a test that sees the target count grow also finds a held socket in the list.
    void read(QTcpSocket* s)
    {
        QByteArray& buf = pending[s];
        buf += s->readAll();
        if (!buf.contains("\r\n\r\n"))
            return;
        // From "GET /w/api.php?x HTTP/1.1" the second word is taken, "/w/api.php?x"; value() gives
        // an empty target if there is none.
        const QByteArray target = buf.left(buf.indexOf("\r\n")).split(' ').value(1);
        targets << target;
        if (const std::optional<Answer> a = script(target)) {
            s->write(reply(*a));
            if (a->hold)
                held << s;
            else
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

// Builds a full answer with one link. Both values are filled in by a single arg() call, so a
// percent sequence in the url is not taken for a placeholder. Callers splice the text by cutting
// its first or last byte, so it must begin and end with the outer braces.
QByteArray sitelink(const QString& site, const QString& url)
{
    return QString::fromUtf8(json("{'entities':{'Q173':{'type':'item','id':'Q173','sitelinks':{'%1':{'site':'%1','title':'Alabama','url':'%2'}}}},'success':1}"))
        .arg(site, url)
        .toUtf8();
}
// The warnings key has to stay first: firstKeyInTextOrder() shows that a later one does not count
// as a warning.
const QByteArray kWarnings = json("{'warnings':{'wbgetentities':{'*':'Unrecognized value for parameter sitefilter: xxwiki'}},'entities':{'Q173':{'type':'item','id':'Q173','sitelinks':{}}},'success':1}");

QByteArray siteOf(const QByteArray& target)
{
    // 11 is the length of "sitefilter=", so "&sitefilter=ptwiki&format=json" gives "ptwiki". This
    // relies on the parameter being there with another one after it.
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
        // wait() counts only signals that come while it runs. True means the lookup ended, not
        // that it succeeded, so callers check the opened list as well.
        return done.wait(10000);
    }

private slots:
    void init()
    {
        opened.clear();
        fs::UrlOpener::setSinkForTest([this](const QUrl& u) { opened << u; });
    }
    // The sink captures this object, so it is removed after each case, failed ones included.
    void cleanup() { fs::UrlOpener::setSinkForTest({}); }

    void requestAndOpen()
    {
        LocalWiki wiki;
        wiki.script = [](const QByteArray&) { return Answer{200, sitelink("ptwiki", "https://pt.wikipedia.org/wiki/Alabama")}; };
        // The region is dropped on the way to the site name: pt_BR has to ask for ptwiki.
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
    // When English warns too, its answer is spliced by putting a warnings member in place of the
    // opening brace, which makes it the first key ahead of a valid link. The counts show that no
    // third request follows and that both requests together give one finished signal.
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
        // The status rows carry a body that would open the article with status 200, so the status
        // alone must stop it.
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
        // One request means no English retry: a failure, or a language without an article, is not
        // treated like a warning.
        QCOMPARE(wiki.targets.size(), 1);
        QVERIFY(opened.isEmpty());
    }

    // Answers that would once be read whole, however big or slow: each ends the lookup having
    // opened nothing, at once when it is over the size cap, and when the time limit passes on
    // the game's clock (counted from the press, the English retry included) when it is slow.
    // What a dropped answer sends later changes nothing.
    void boundedAnswersOpenNothing_data()
    {
        QTest::addColumn<QByteArray>("body");   // sent at once
        QTest::addColumn<qint64>("length");     // as in Answer
        QTest::addColumn<QByteArray>("later");  // sent after the lookup ended, a byte every 500 ms before
        QTest::addColumn<int>("warnAtMs");      // >= 0: the first site warns then, the English one answers
        QTest::addColumn<int>("endsAtMs");      // 0: at once, without any time passing
        const QByteArray good = sitelink("dewiki", "https://de.wikipedia.org/wiki/Alabama");
        const qint64 cap = ArticleLookup::kMaxAnswerBytes;
        // Valid JSON that would open the article if it were read whole.
        const QByteArray padded = good.left(good.size() - 1) + QByteArray(4 * cap, ' ') + '}';
        QByteArray keys = good.left(good.size() - 1);
        // These members add about 24.9 million bytes in small pieces, where the padded body is one
        // long run of spaces.
        for (int i = 0; i < 2'000'000; ++i)
            keys += ",\"k" + QByteArray::number(i) + "\":0";
        keys += '}';
        const int limit = ArticleLookup::kTimeLimitMs;

        // Announces 104,857,600 bytes and sends none, so the header alone has to end the lookup.
        QTest::newRow("says it is too big") << QByteArray() << qint64(100 << 20) << QByteArray() << -1 << 0;
        // With no length announced, the cap can only work on the bytes as they come in.
        QTest::newRow("too big, no length said") << padded << -2LL << QByteArray() << -1 << 0;
        QTest::newRow("2,000,000 keys") << keys << -2LL << QByteArray() << -1 << 0;
        QTest::newRow("too slow") << good.left(20) << qint64(good.size()) << good.mid(20) << -1 << limit;
        // Bytes keep arriving here, so progress must not restart the time limit.
        QTest::newRow("a byte at a time") << QByteArray() << qint64(good.size()) << good << -1 << limit;
        const QByteArray en = sitelink("enwiki", "https://en.wikipedia.org/wiki/Alabama");
        // The warning comes at three quarters of the limit, leaving the English request one
        // quarter. If the retry started a fresh limit, the lookup would end at 1.75 times the
        // limit and the count checked just after the limit would still be 0.
        QTest::newRow("the English retry is too slow") << en.left(20) << qint64(en.size()) << en.mid(20) << limit * 3 / 4
                                                       << limit;
    }
    void boundedAnswersOpenNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, length);
        QFETCH(QByteArray, later);
        QFETCH(int, warnAtMs);
        QFETCH(int, endsAtMs);
        TestDriver driver;
        LocalWiki wiki;
        wiki.script = [&](const QByteArray& t) -> std::optional<Answer> {
            if (warnAtMs >= 0 && siteOf(t) != "enwiki")
                return std::nullopt;  // answered below
            return Answer{200, body, length, length > body.size()};  // held while it owes bytes
        };
        ArticleLookup l;
        QSignalSpy done(&l, &ArticleLookup::finished);
        l.start("Q173", warnAtMs >= 0 ? "xx" : "de");
        QTRY_COMPARE_WITH_TIMEOUT(wiki.targets.size(), 1, 10000);
        int now = 0;
        if (warnAtMs >= 0) {
            driver.advance(warnAtMs);
            now = warnAtMs;
            // Taken out of the list so that the later loops write to the English socket only.
            QTcpSocket* first = wiki.held.takeFirst();
            first->write(LocalWiki::reply({200, kWarnings}));
            first->disconnectFromHost();
            QTRY_COMPARE_WITH_TIMEOUT(wiki.targets.size(), 2, 10000);
        }
        if (endsAtMs == 0) {
            QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);  // the clock stands still: only the cap ends it
        } else {
            // A byte every 500 ms of the held answer until the limit, then the limit's last frames.
            while (now < endsAtMs - 500) {
                QVERIFY2(done.isEmpty(), qPrintable(QString("ended at %1 ms").arg(now)));
                if (!later.isEmpty() && body.isEmpty())
                    for (QTcpSocket* s : std::as_const(wiki.held))
                        s->write(later.left(1));
                // Dropped once per step, outside the socket loop, so what remains is exactly the
                // unsent rest of the answer.
                if (body.isEmpty())
                    later.remove(0, 1);
                driver.advance(500);
                now += 500;
            }
            driver.advance(endsAtMs - now + 50);
            QCOMPARE(done.size(), 1);
        }
        QCOMPARE(done.first().first().toBool(), false);
        QVERIFY(!l.busy());
        // Completes the held answers, so a valid link has now arrived in full and must still open
        // nothing.
        for (QTcpSocket* s : std::as_const(wiki.held)) {
            s->write(later);
            s->disconnectFromHost();
        }
        QCoreApplication::processEvents();
        QVERIFY(opened.isEmpty());
        QCOMPARE(done.size(), 1);
    }

    void failedConnectionOpensNothing()
    {
        // The optional lets the server be destroyed in mid-test. Its destructor also clears the
        // base, which is why the address is read first and set again afterwards.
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
        // The first request must have reached the server before the second press, or there would
        // be no held answer to send late.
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
        // The spy has watched since before the first press, so a count of 1 also shows that the
        // cancelled lookup sent no finished signal of its own.
        QCOMPARE(done.size(), 1);
    }

    void firstKeyInTextOrder_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("warnings");
        // Tells text order from sorted order: a QJsonObject keeps its keys sorted and would put
        // entities first.
        QTest::newRow("warnings first, entities after") << json(" {'warnings':{},'entities':{}}") << true << true;
        QTest::newRow("warnings after success") << json("{'success':1,'warnings':{}}") << true << false;
        QTest::newRow("escaped key") << json("{ 'warn\\u0069ngs' : 1 }") << true << true;
        QTest::newRow("empty object") << QByteArray("{}") << true << false;
        QTest::newRow("unterminated") << json("{'warnings") << false << false;
        QTest::newRow("empty body") << QByteArray() << false << false;
    }
    // Calls the parser directly, without server or lookup. No row contains a link, so the url has
    // to stay empty even where the answer is valid.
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

// Only a QCoreApplication is created, which gives the sockets their event loop without needing a
// display.
QTEST_GUILESS_MAIN(TstArticleLookup)
#include "tst_articlelookup.moc"
