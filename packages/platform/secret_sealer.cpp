#include "platform/secret_sealer.h"

#include "platform/private_files.h"
#include "platform/seal_keyring.h"

#include "logging/logger.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLockFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// "ZS" and a format version; the header is also authenticated, so it cannot be swapped.
constexpr char kMagic[] = {'Z', 'S', '\x01'};
constexpr int kHeaderSize = 3;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr int kKeySize = 32;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() { return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

QByteArray header() { return QByteArray(kMagic, kHeaderSize); }

std::optional<QByteArray> openWith(const QByteArray &key, const QByteArray &sealed);

// Beside the sealed files once their key is in the keyring: from then on a keyring that does
// not give the key is never handed a new one, which would replace the key they were sealed with.
constexpr char kMarkerText[] = "The sealing key of this folder is kept in the desktop keyring.\n";

QString markerPath(const QString &folder) { return QDir(folder).filePath(QStringLiteral("seal.keyring")); }

struct KeyPlace {
    bool inKeyring = false;
    QByteArray key;
    QList<QByteArray> olderKeys;
};

void warn(const QString &message) { logging::Logger(QStringLiteral("platform.keyring")).warning(message); }

KeyPlace askKeyring(const QString &folder, const QString &keyPath, const QString &name)
{
    if (!SealKeyring::available()) {
        return {};
    }
    // Processes starting together must not each store a key of their own.
    QLockFile lock(QDir(folder).filePath(QStringLiteral("seal.lock")));
    if (!lock.tryLock(int(SealKeyring::timeOut().count()))) {
        warn(QStringLiteral("the sealing key's lock in %1 stayed taken; the key file is used").arg(folder));
        return {};
    }
    QByteArray fileKey = readSmallFile(keyPath, kKeySize + 1);
    if (fileKey.size() != kKeySize) {
        fileKey.clear();
    }
    const QString marker = markerPath(folder);
    const SealKeyring::Answer found = SealKeyring::read(name);
    if (found.outcome == SealKeyring::Outcome::done && found.secret.size() == kKeySize) {
        KeyPlace place{true, found.secret, {}};
        if (fileKey == found.secret) {
            QFile::remove(keyPath);
        } else if (!fileKey.isEmpty()) {
            // Written while the keyring did not answer: what it sealed must still open.
            place.olderKeys.append(fileKey);
            warn(QStringLiteral("a sealing key other than the keyring's stays in %1").arg(keyPath));
        }
        if (!QFile::exists(marker)) {
            (void)publishPrivateFile(marker, kMarkerText, true);
        }
        return place;
    }
    const bool unusable = found.outcome == SealKeyring::Outcome::done; // not a key of ours
    if ((found.outcome == SealKeyring::Outcome::missing || unusable) && !QFile::exists(marker)) {
        // First use: the key an earlier version kept in the folder moves, or a new one is made.
        QByteArray key = fileKey;
        if (key.isEmpty()) {
            key = QByteArray(kKeySize, Qt::Uninitialized);
            if (RAND_bytes(reinterpret_cast<unsigned char *>(key.data()), kKeySize) != 1) {
                return {};
            }
        }
        SealKeyring::Answer stored = SealKeyring::write(name, key);
        // A locked keyring whose prompt is dismissed may report a store that never happened.
        if (stored.outcome == SealKeyring::Outcome::done) {
            const SealKeyring::Answer check = SealKeyring::read(name);
            if (check.outcome != SealKeyring::Outcome::done || check.secret != key) {
                stored = {SealKeyring::Outcome::refused, {}, check.outcome == SealKeyring::Outcome::refused
                                                                 ? check.why
                                                                 : QStringLiteral("the stored key could not be read back")};
            }
        }
        if (stored.outcome == SealKeyring::Outcome::done) {
            if (publishPrivateFile(marker, kMarkerText, true) == PublishResult::written && !fileKey.isEmpty()) {
                QFile::remove(keyPath);
            }
            return {true, key, {}};
        }
        warn(QStringLiteral("the keyring refused the sealing key (%1); it is kept in %2").arg(stored.why, keyPath));
        return {};
    }
    warn(found.outcome == SealKeyring::Outcome::done || found.outcome == SealKeyring::Outcome::missing
             ? QStringLiteral("the keyring no longer holds the sealing key of %1; the key file is used").arg(folder)
             : QStringLiteral("the keyring did not give the sealing key (%1); the key file in %2 is used").arg(found.why, folder));
    return {};
}

// Decided once per folder and process: asking the keyring blocks, and every sealer of a folder
// must seal with the same key.
struct KeyPlaces {
    std::mutex mutex;
    QHash<QString, KeyPlace> byName;
};

KeyPlaces &keyPlaces()
{
    static KeyPlaces places;
    return places;
}

KeyPlace keyPlaceOf(const QString &folder, const QString &keyPath, const QString &name)
{
    KeyPlaces &places = keyPlaces();
    const std::lock_guard lock(places.mutex);
    if (const auto known = places.byName.constFind(name); known != places.byName.cend()) {
        return *known;
    }
    KeyPlace place = askKeyring(folder, keyPath, name);
    places.byName.insert(name, place);
    return place;
}

} // namespace

SecretSealer::SecretSealer(QString folder)
    : m_folder(folder.isEmpty() ? defaultFolder() : std::move(folder))
{
}

QString SecretSealer::defaultFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config)) {
        config = QDir::home().filePath(QStringLiteral(".config"));
    }
    return QDir(config).filePath(QStringLiteral("wendro"));
}

QString SecretSealer::keyPath() const { return QDir(m_folder).filePath(QStringLiteral("seal.key")); }

void SecretSealer::forgetKeyPlacesForTest()
{
    KeyPlaces &places = keyPlaces();
    const std::lock_guard lock(places.mutex);
    places.byName.clear();
}

QString SecretSealer::keyringName() const
{
    return QStringLiteral("seal key ") + QDir::cleanPath(QDir(m_folder).absolutePath());
}

bool SecretSealer::looksSealed(const QByteArray &bytes)
{
    return bytes.size() >= kHeaderSize + kNonceSize + kTagSize && bytes.startsWith(header());
}

bool SecretSealer::ensureKey()
{
    if (m_key.size() == kKeySize) {
        return true;
    }
    if (!ensurePrivateFolder(m_folder)) {
        return false;
    }
    const KeyPlace place = keyPlaceOf(m_folder, keyPath(), keyringName());
    if (place.inKeyring) {
        m_key = place.key;
        m_olderKeys = place.olderKeys;
        m_inKeyring = true;
        return true;
    }
    return ensureFileKey();
}

bool SecretSealer::ensureFileKey()
{
    const QString path = keyPath();
    // Whether a damaged key needs replacing is decided from what was there when it was read: a
    // key another process publishes after that read must win, never be overwritten.
    const bool present = QFile::exists(path);
    QByteArray existing = readSmallFile(path, kKeySize + 1);
    if (existing.size() == kKeySize) {
        m_key = existing;
        return true;
    }
    QByteArray fresh(kKeySize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(fresh.data()), kKeySize) != 1) {
        return false;
    }
    // A key file of the wrong size seals nothing readable: replace it. Otherwise publish the new
    // key only if no other process did so first, and use whichever won.
    const PublishResult published = publishPrivateFile(path, fresh, present);
    if (published == PublishResult::written) {
        m_key = fresh;
        return true;
    }
    if (published == PublishResult::alreadyThere) {
        existing = readSmallFile(path, kKeySize + 1);
        if (existing.size() == kKeySize) {
            m_key = existing;
            return true;
        }
    }
    return false;
}

std::optional<QByteArray> SecretSealer::seal(const QByteArray &plain)
{
    if (!ensureKey()) {
        return std::nullopt;
    }
    QByteArray out = header();
    QByteArray nonce(kNonceSize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kNonceSize) != 1) {
        return std::nullopt;
    }
    out += nonce;
    CipherContext context = newContext();
    int length = 0;
    QByteArray cipher(plain.size() + 16, Qt::Uninitialized);
    auto *cipherBytes = reinterpret_cast<unsigned char *>(cipher.data());
    if (!context
        || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(context.get(), nullptr, nullptr, reinterpret_cast<const unsigned char *>(m_key.constData()),
                              reinterpret_cast<const unsigned char *>(nonce.constData())) != 1
        || EVP_EncryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const unsigned char *>(out.constData()),
                             kHeaderSize) != 1
        || EVP_EncryptUpdate(context.get(), cipherBytes, &length, reinterpret_cast<const unsigned char *>(plain.constData()),
                             int(plain.size())) != 1) {
        return std::nullopt;
    }
    int total = length;
    if (EVP_EncryptFinal_ex(context.get(), cipherBytes + total, &length) != 1) {
        return std::nullopt;
    }
    total += length;
    cipher.truncate(total);
    QByteArray tag(kTagSize, Qt::Uninitialized);
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) != 1) {
        return std::nullopt;
    }
    out += cipher;
    out += tag;
    return out;
}

std::optional<QByteArray> SecretSealer::unseal(const QByteArray &sealed)
{
    if (!looksSealed(sealed) || !ensureKey()) {
        return std::nullopt;
    }
    if (auto plain = openWith(m_key, sealed)) {
        return plain;
    }
    for (const QByteArray &older : std::as_const(m_olderKeys)) {
        if (auto plain = openWith(older, sealed)) {
            return plain;
        }
    }
    return std::nullopt;
}

namespace {

std::optional<QByteArray> openWith(const QByteArray &key, const QByteArray &sealed)
{
    const QByteArray nonce = sealed.mid(kHeaderSize, kNonceSize);
    const QByteArray cipher = sealed.mid(kHeaderSize + kNonceSize, sealed.size() - kHeaderSize - kNonceSize - kTagSize);
    QByteArray tag = sealed.right(kTagSize);
    CipherContext context = newContext();
    QByteArray plain(cipher.size() + 16, Qt::Uninitialized);
    auto *plainBytes = reinterpret_cast<unsigned char *>(plain.data());
    int length = 0;
    if (!context
        || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(context.get(), nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                              reinterpret_cast<const unsigned char *>(nonce.constData())) != 1
        || EVP_DecryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const unsigned char *>(sealed.constData()),
                             kHeaderSize) != 1
        || EVP_DecryptUpdate(context.get(), plainBytes, &length, reinterpret_cast<const unsigned char *>(cipher.constData()),
                             int(cipher.size())) != 1) {
        return std::nullopt;
    }
    int total = length;
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1
        || EVP_DecryptFinal_ex(context.get(), plainBytes + total, &length) != 1) {
        return std::nullopt;
    }
    total += length;
    plain.truncate(total);
    return plain;
}

} // namespace

} // namespace platform
