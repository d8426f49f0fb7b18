/*
 * Seals and opens a block of bytes with XChaCha20-Poly1305, under a key that Argon2id derives from
 * a pass phrase and a salt. A sealed block is magic, salt and nonce, then the ciphertext with its
 * tag. seal(), open() and prepare() share a small key cache under one mutex, so a key once derived
 * is reused while it stays cached. Calling prepare() with a file's header ahead of time lets a
 * later open() skip the derivation.
 */
#include "core/SettingsCrypto.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <vector>

namespace fs::settingscrypto {
namespace {

// The pass phrase ships inside the program, so a costly derivation would buy no secrecy; it
// is kept cheap (about 1 ms, once per run) so start-up does not feel it.
constexpr unsigned long long kOpsLimit = 3;
constexpr size_t kMemLimit = 1024u * 1024u;
constexpr size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;

// These sizes fix where each part of a sealed file lies, so a mismatch with libsodium must stop
// the build.
static_assert(kSaltBytes == crypto_pwhash_SALTBYTES);
static_assert(kNonceBytes == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(kTagBytes == crypto_aead_xchacha20poly1305_ietf_ABYTES);

using Salt = std::array<unsigned char, kSaltBytes>;
using Key = std::array<unsigned char, kKeyBytes>;
using PhraseId = std::array<unsigned char, crypto_generichash_BYTES>;

// The phrase is held as a fixed-size hash, enough to compare by without keeping the phrase itself.
struct CachedKey
{
    PhraseId phrase;
    Salt salt;
    Key key;
};

// Most recently used first; small, so a stream of foreign salts cannot grow it.
std::vector<CachedKey> g_cache;
constexpr size_t kCacheSize = 4;
int g_derivations = 0;
// Saves seal on the writer's thread while a load may open on the interface thread.
std::mutex g_cacheMutex;

bool ready()
{
    // sodium_init() gives 1 when the library is already set up, so only a negative result is a
    // failure.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

PhraseId phraseId(QByteArrayView p)
{
    PhraseId id{};
    crypto_generichash(id.data(), id.size(), reinterpret_cast<const unsigned char*>(p.data()), p.size(), nullptr, 0);
    return id;
}

// A null salt matches any salt of the phrase, so the most recently used one wins. A hit moves to
// the front: finding C in A B C leaves C A B. The pointer holds only until the cache next changes,
// so the caller must keep g_cacheMutex locked while using it.
const CachedKey* cached(const PhraseId& phrase, const Salt* salt)
{
    for (size_t i = 0; i < g_cache.size(); ++i) {
        if (g_cache[i].phrase != phrase || (salt && g_cache[i].salt != *salt))
            continue;
        if (i != 0)
            std::rotate(g_cache.begin(), g_cache.begin() + i, g_cache.begin() + i + 1);
        return &g_cache.front();
    }
    return nullptr;
}

const CachedKey* derive(const PhraseId& phrase, QByteArrayView passphrase, const Salt& salt)
{
    if (auto* c = cached(phrase, &salt))
        return c;
    CachedKey c{phrase, salt, {}};
    // Counted before the call, so a failed derivation counts too.
    ++g_derivations;
    if (crypto_pwhash(c.key.data(), c.key.size(), passphrase.data(), passphrase.size(), salt.data(), kOpsLimit,
                      kMemLimit, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return nullptr;
    g_cache.insert(g_cache.begin(), c);
    if (g_cache.size() > kCacheSize) {
        sodium_memzero(g_cache.back().key.data(), kKeyBytes);
        g_cache.pop_back();
    }
    return &g_cache.front();
}

}  // namespace

QByteArray seal(QByteArrayView plain, QByteArrayView passphrase)
{
    if (!ready())
        return {};
    std::lock_guard lock(g_cacheMutex);
    const PhraseId phrase = phraseId(passphrase);
    // Any cached salt will do: a save reuses the one last used for this phrase and pays for no
    // derivation. A random salt is drawn only when the phrase has no cached key.
    const CachedKey* k = cached(phrase, nullptr);
    if (!k) {
        Salt salt;
        randombytes_buf(salt.data(), salt.size());
        k = derive(phrase, passphrase, salt);
        if (!k)
            return {};
    }
    QByteArray out(kHeaderBytes + plain.size() + kTagBytes, Qt::Uninitialized);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    std::memcpy(o, kMagic, kMagicBytes);
    std::memcpy(o + kMagicBytes, k->salt.data(), kSaltBytes);
    // The key repeats from save to save, so the nonce must not; it is drawn anew on each call.
    randombytes_buf(o + kMagicBytes + kSaltBytes, kNonceBytes);
    unsigned long long written = 0;
    // The header goes in as associated data: it stays readable, but the tag covers it, so a
    // changed salt or nonce makes open() fail.
    if (crypto_aead_xchacha20poly1305_ietf_encrypt(o + kHeaderBytes, &written,
                                                   reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                                                   o, kHeaderBytes, nullptr, o + kMagicBytes + kSaltBytes,
                                                   k->key.data()) != 0)
        return {};
    out.resize(kHeaderBytes + qsizetype(written));
    return out;
}

std::optional<QByteArray> open(QByteArrayView file, QByteArrayView passphrase)
{
    // An empty text seals to exactly header plus tag, so that length is accepted and opens as an
    // empty array, distinct from nullopt.
    if (file.size() < kHeaderBytes + kTagBytes || std::memcmp(file.data(), kMagic, kMagicBytes) != 0 || !ready())
        return std::nullopt;
    const auto* f = reinterpret_cast<const unsigned char*>(file.data());
    Salt salt;
    std::memcpy(salt.data(), f + kMagicBytes, kSaltBytes);
    std::lock_guard lock(g_cacheMutex);
    const PhraseId phrase = phraseId(passphrase);
    const CachedKey* k = derive(phrase, passphrase, salt);
    if (!k)
        return std::nullopt;
    QByteArray plain(file.size() - kHeaderBytes - kTagBytes, Qt::Uninitialized);
    unsigned long long len = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()), &len, nullptr,
                                                   f + kHeaderBytes, file.size() - kHeaderBytes, f, kHeaderBytes,
                                                   f + kMagicBytes + kSaltBytes, k->key.data()) != 0) {
        // Keep the salt a save would use at the front: a foreign file must not displace it.
        std::rotate(g_cache.begin(), g_cache.begin() + 1, g_cache.end());
        return std::nullopt;
    }
    plain.resize(qsizetype(len));
    return plain;
}

// Reads nothing past the header, so the first kHeaderBytes of a file are enough. The lock is held
// throughout the derivation, so an open() arriving meanwhile waits and then finds the key. A
// failure is not reported; open() simply tries the derivation again.
void prepare(QByteArrayView file, QByteArrayView passphrase)
{
    if (file.size() < kHeaderBytes || std::memcmp(file.data(), kMagic, kMagicBytes) != 0 || !ready())
        return;
    Salt salt;
    std::memcpy(salt.data(), file.data() + kMagicBytes, kSaltBytes);
    std::lock_guard lock(g_cacheMutex);
    derive(phraseId(passphrase), passphrase, salt);
}

int derivationCount()
{
    std::lock_guard lock(g_cacheMutex);
    return g_derivations;
}

}  // namespace fs::settingscrypto
