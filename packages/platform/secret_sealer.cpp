#include "platform/secret_sealer.h"

#include "platform/private_files.h"

#include <QDir>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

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
        || EVP_DecryptInit_ex(context.get(), nullptr, nullptr, reinterpret_cast<const unsigned char *>(m_key.constData()),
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

} // namespace platform
