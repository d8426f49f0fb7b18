// What reading an article answer costs the interface thread: a real answer, the largest answer
// the lookup still reads (kMaxAnswerBytes of tiny keys), and, for comparison, the 2,000,000-key
// answer that it now drops unread.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "explore/ArticleLookup.h"

namespace {

const QByteArray kHead = R"({"entities":{"Q173":{"type":"item","id":"Q173","sitelinks":{"dewiki":{"site":"dewiki","title":"Alabama","url":"https://de.wikipedia.org/wiki/Alabama"}}}})";

// The real answer followed by short keys until the body is `bytes` long (or holds `keys`).
QByteArray manyKeys(qsizetype bytes, int keys)
{
    QByteArray b = kHead;
    for (int i = 0; i < keys; ++i) {
        const QByteArray k = ",\"k" + QByteArray::number(i) + "\":0";
        if (b.size() + k.size() + 1 > bytes)
            break;
        b += k;
    }
    return b + '}';
}

double medianMs(const QByteArray& body, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const fs::ArticleAnswer a = fs::articleUrlFromAnswer(body, QStringLiteral("Q173"), QStringLiteral("dewiki"));
        ms.push_back(t.nsecsElapsed() / 1e6);
        if (a.url.isEmpty()) {
            fprintf(stderr, "answer not read\n");
            return -1;
        }
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray atCap = manyKeys(fs::ArticleLookup::kMaxAnswerBytes, 1 << 30);
    const QByteArray huge = manyKeys(qsizetype(1) << 40, 2'000'000);
    printf("article_parse_real_answer_median: %.4f ms (goal: well under 1 ms)\n", medianMs(kHead + '}', 200));
    printf("article_parse_at_the_cap_median: %.3f ms (goal: < 4 ms, a quarter frame; %lld bytes)\n",
           medianMs(atCap, 50), qlonglong(atCap.size()));
    printf("article_parse_2000000_keys_median: %.1f ms (no goal: now dropped unread; %lld bytes)\n",
           medianMs(huge, 3), qlonglong(huge.size()));
    return 0;
}
