/*
 * Checks the text form of settings at two levels: single values converted between QVariant and
 * bytes, and whole documents of sections holding raw key/value entries. The value tests are table
 * driven, so Qt Test calls each `_data` slot first and then runs the slot of the same name once
 * per row. Accepted values must survive encoding and decoding with text and type unchanged, while
 * malformed ones must give an empty result. Document parsing is held to a looser rule: bad lines
 * are skipped and the rest is kept.
 */
#include <QTest>

#include "core/SettingsText.h"

using namespace fs::settingstext;

class TstSettingsText : public QObject
{
    Q_OBJECT
private slots:
    // Column names and types here must match the QFETCH calls in the test. Whole reals keep their
    // ".0" because "84" would decode as an integer, and 0.1 needs 17 significant digits to be sure
    // of returning as the same double.
    void valuesRoundTripWithTheirTypes_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("integer") << QVariant(-42) << QByteArray("-42");
        QTest::newRow("whole real") << QVariant(84.0) << QByteArray("84.0");
        QTest::newRow("real") << QVariant(0.1) << QByteArray("0.10000000000000001");
        QTest::newRow("large integer") << QVariant(qlonglong(1) << 40) << QByteArray("1099511627776");
        QTest::newRow("boolean") << QVariant(true) << QByteArray("true");
        QTest::newRow("empty text") << QVariant(QString()) << QByteArray("\"\"");
        QTest::newRow("text with quotes, lines and controls")
            << QVariant(QString("a\"b\\c\nd\x01")) << QByteArray("\"a\\\"b\\\\c\\nd\\u0001\"");
        QTest::newRow("non-latin text") << QVariant(QString("日本の Česky")) << QByteArray("\"日本の Česky\"");
        QTest::newRow("list") << QVariant(QVariantList{1, 2.5, "x", QVariantList{}}) << QByteArray("[1, 2.5, \"x\", []]");
        QTest::newRow("nested map")
            << QVariant(QVariantMap{{"us", QVariantMap{{"guessFourhard", 100.0}, {"stateNameeasy", 84.0}}}})
            << QByteArray("{\"us\": {\"guessFourhard\": 100.0, \"stateNameeasy\": 84.0}}");
    }

    void valuesRoundTripWithTheirTypes()
    {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, text);
        const auto encoded = encodeValue(value);
        QVERIFY(encoded);
        QCOMPARE(*encoded, text);
        const auto decoded = decodeValue(*encoded);
        QVERIFY(decoded);
        QCOMPARE(*decoded, value);
        // Equality alone is too weak, since QVariant can compare an int and a double as equal; a
        // lost ".0" would slip past the previous check.
        QCOMPARE(decoded->metaType(), value.metaType());
    }

    void malformedValuesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("unterminated text") << QByteArray("\"abc");
        QTest::newRow("raw line break in text") << QByteArray("\"a\nb\"");
        QTest::newRow("bad escape") << QByteArray("\"\\q\"");
        QTest::newRow("short unicode escape") << QByteArray("\"\\u12\"");
        QTest::newRow("trailing garbage") << QByteArray("12 13");
        QTest::newRow("open list") << QByteArray("[1, 2");
        QTest::newRow("missing comma") << QByteArray("[1 2]");
        QTest::newRow("trailing comma") << QByteArray("[1, ]");
        QTest::newRow("key not text") << QByteArray("{1: 2}");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("bare word") << QByteArray("loud");
        QTest::newRow("dot without digits") << QByteArray("1.");
        QTest::newRow("integer beyond 64 bits") << QByteArray("99999999999999999999");
        QTest::newRow("real beyond range") << QByteArray("1e999");
        // The brackets balance, so nesting depth is the only reason to refuse this row.
        QTest::newRow("nested too deep") << QByteArray(kMaxDepth + 2, '[') + QByteArray(kMaxDepth + 2, ']');
        // 1 << 20 is 1048576 open brackets: the decoder has to give up at its depth limit instead
        // of recursing once per bracket and exhausting the stack.
        QTest::newRow("a million open lists") << QByteArray(1 << 20, '[');
    }

    void malformedValuesAreRefused()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!decodeValue(text));
    }

    void surrogatesDecode()
    {
        // The pair d83c, ddfa combines to U+1F1FA, which is F0 9F 87 BA in UTF-8. A high half on
        // its own becomes the replacement character U+FFFD and does not fail the decode.
        QCOMPARE(decodeValue("\"\\ud83c\\uddfa\"")->toString(), QString::fromUtf8("\xF0\x9F\x87\xBA"));
        QCOMPARE(decodeValue("\"\\ud83c\"")->toString(), QString(QChar(0xFFFD)));
    }

    void documentParsesLeniently()
    {
        const auto doc = Document::parse("stray=1\r\n"
                                         "; comment\n"
                                         "[settings]\r\n"
                                         "sound = 80 \r\n"
                                         "not a line\n"
                                         "=5\n"
                                         "sound=81\n"
                                         "[\"odd ] name\"]\n"
                                         "\"k=ey\" = [1]\n"
                                         "[settings]\n"
                                         "lang=\"de\"");
        // The second [settings] header reopens the first section, so only two exist, and the later
        // sound=81 replaces 80.
        QCOMPARE(doc.sections().size(), 2);
        QCOMPARE(*doc.raw("settings", "sound"), QByteArray("81"));
        QCOMPARE(*doc.raw("settings", "lang"), QByteArray("\"de\""));
        QCOMPARE(*doc.raw("odd ] name", "k=ey"), QByteArray("[1]"));
        // An entry ahead of the first header belongs to no section and must not leak into the next
        // one.
        QVERIFY(!doc.raw("settings", "stray"));
        // Just sound and lang remain: the line without "=" and the one with an empty key add
        // nothing.
        QCOMPARE(doc.sections().first().entries.size(), 2);

        // What it writes, it reads back the same.
        const QByteArray text = doc.serialize();
        QCOMPARE(Document::parse(text).serialize(), text);
        // Names containing "]" or "=" must be written quoted, or reparsing would cut them short.
        QCOMPARE(*Document::parse(text).raw("odd ] name", "k=ey"), QByteArray("[1]"));
    }
};

QTEST_GUILESS_MAIN(TstSettingsText)
#include "tst_settingstext.moc"
