#include "platform/login_record_store.h"

#include "platform/private_files.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace platform {

namespace {

// The record is a small JSON text; anything far larger is not ours.
constexpr qsizetype kMaxStoredBytes = 1 << 20;

} // namespace

LoginRecordStore::LoginRecordStore(QString folder)
    : m_sealer(std::move(folder))
{
}

QString LoginRecordStore::recordPath() const { return QDir(m_sealer.folder()).filePath(QStringLiteral("login")); }

void LoginRecordStore::persistLoginInfo(const QString &text)
{
    if (text.isEmpty()) {
        return;
    }
    const auto sealed = m_sealer.seal(text.toUtf8());
    if (!sealed || !ensurePrivateFolder(m_sealer.folder())) {
        return;
    }
    (void)publishPrivateFile(recordPath(), sealed->toBase64(), true);
}

StoredLoginValue LoginRecordStore::decode(const QByteArray &stored, SecretSealer &sealer)
{
    const QByteArray trimmed = stored.trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }
    const auto decoded = QByteArray::fromBase64Encoding(trimmed, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) {
        return {};
    }
    if (const auto plain = sealer.unseal(decoded.decoded)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(*plain);
        return utf8.hasError() ? StoredLoginValue{} : StoredLoginValue{text, false};
    }
    // A sealed value this key cannot open (another key, damage) is not plain text.
    if (SecretSealer::looksSealed(decoded.decoded)) {
        return {};
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(decoded.decoded);
    if (utf8.hasError()) {
        return {};
    }
    return {text, true};
}

QString LoginRecordStore::fetchLoginInfo()
{
    const StoredLoginValue value = decode(readSmallFile(recordPath(), kMaxStoredBytes), m_sealer);
    if (value.legacy) {
        persistLoginInfo(value.text);
    }
    return value.text;
}

bool LoginRecordStore::deleteLoginInfo()
{
    const QString path = recordPath();
    return !QFile::exists(path) || QFile::remove(path);
}

} // namespace platform
