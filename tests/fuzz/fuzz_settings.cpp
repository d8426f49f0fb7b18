// libFuzzer harness for the settings file reader: the sealed container and the text inside.
// The first byte picks the path; the rest is the input.
#include <QByteArray>
#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

#include "core/SettingsCrypto.h"
#include "core/SettingsTable.h"
#include "core/SettingsText.h"

using namespace fs;

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        fprintf(stderr, "property failed: %s\n", what);
        abort();
    }
}

void readText(QByteArrayView text)
{
    const auto doc = settingstext::Document::parse(text);
    const QByteArray out = doc.serialize();
    // What the reader keeps, it writes so that it reads back the same.
    check(settingstext::Document::parse(out).serialize() == out, "document round trip");

    const SettingKind kinds[] = {SettingKind::Any, SettingKind::Integer, SettingKind::Number, SettingKind::Boolean,
                                 SettingKind::Text, SettingKind::ColorList, SettingKind::ScoreDict};
    for (const auto& s : doc.sections()) {
        for (const auto& e : s.entries) {
            const auto v = settingstext::decodeValue(e.raw);
            if (!v)
                continue;
            if (const auto enc = settingstext::encodeValue(*v)) {
                const auto again = settingstext::decodeValue(*enc);
                check(again.has_value(), "encoded value decodes");
                check(*again == *v, "value round trip");
            }
            for (SettingKind k : kinds)
                (void)conformSetting(k, e.key, *v);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] & 1) {
        if (auto plain = settingscrypto::open(input, "Tq7!mPz2#Lx9&Rw4"))
            readText(*plain);
    } else {
        readText(input);
    }
    return 0;
}
