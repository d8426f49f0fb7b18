#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace fs::settingscrypto {

// The settings file container, version "FSC1":
//   "FSC1" | salt (16) | nonce (24) | XChaCha20-Poly1305 ciphertext and tag
// The key comes from the pass phrase by Argon2id with the file's salt; the header is the
// associated data, so any changed byte, another pass phrase or a foreign file fails to open.
//
// Derivation is the only slow step, so keys are cached per (pass phrase, salt) for the run
// and a save reuses the salt of the last file opened or written with that pass phrase. A new
// install draws a random salt once.

inline constexpr char kMagic[] = "FSC1";
inline constexpr qsizetype kMagicBytes = 4;
inline constexpr qsizetype kSaltBytes = 16;
inline constexpr qsizetype kNonceBytes = 24;
inline constexpr qsizetype kTagBytes = 16;
inline constexpr qsizetype kHeaderBytes = kMagicBytes + kSaltBytes + kNonceBytes;

// Empty when encryption failed.
QByteArray seal(QByteArrayView plain, QByteArrayView passphrase);
// Nothing when the bytes are not a file sealed with this pass phrase.
std::optional<QByteArray> open(QByteArrayView file, QByteArrayView passphrase);

// Makes the key of a sealed file ready in the cache from its first kHeaderBytes, so a later
// open() of the file does not derive it (the slow step). Does nothing for other bytes.
void prepare(QByteArrayView fileHeader, QByteArrayView passphrase);

// How many key derivations ran in this process (for tests and benchmarks of the cache).
int derivationCount();

}  // namespace fs::settingscrypto
