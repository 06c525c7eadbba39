#include "logic/cubit/join_channel/channel_password_local_cache.h"

#include "logging/logger.h"
#include "platform/secret_sealer.h"
#include "service/store/store.h"
#include "service/store/store_service.h"

#include <optional>

namespace zeph {

namespace {
const logging::Logger kChannelPasswordLocalCacheLog(QStringLiteral("channel.password.cache"));
const QString kPasswordDocument = QStringLiteral("channel");
const QStringList kScopes{QStringLiteral("token")};

std::optional<QByteArray> strictBase64(const QString &text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || text.isEmpty()) {
        return std::nullopt;
    }
    return *decoded;
}

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes) {
        return std::nullopt;
    }
    return text;
}
} // namespace

ChannelPasswordLocalCache::ChannelPasswordLocalCache(QString sealFolder, Store *store)
    : m_sealFolder(std::move(sealFolder))
    , m_store(store)
{
}

Store &ChannelPasswordLocalCache::store() const
{
    return m_store != nullptr ? *m_store : StoreService::instance().userStore();
}

QString ChannelPasswordLocalCache::keyOf(const QString &areaId, const QString &channelId)
{
    return areaId + QLatin1Char('_') + channelId;
}

bool ChannelPasswordLocalCache::setLocalPasswordFromChannel(const QString &channelId, const QString &areaId,
                                                            const QString &password)
{
    platform::SecretSealer sealer(m_sealFolder);
    const std::optional<QByteArray> sealed = sealer.seal(password.toUtf8());
    if (!sealed) {
        // Better to ask again next time than to keep the password in clear.
        kChannelPasswordLocalCacheLog.warning(QStringLiteral("password not sealed, not stored"));
        return false;
    }
    std::optional<json_qt::Json> read = store().readCacheSync(kPasswordDocument, kScopes);
    json_qt::Json document = read && read->is_object() ? *read : json_qt::Json::object();
    document[keyOf(areaId, channelId).toStdString()] =
        (QLatin1Char(kSealedMarker) + QString::fromLatin1(sealed->toBase64())).toStdString();
    store().writeCacheSync(kPasswordDocument, document, kScopes);
    return true;
}

QString ChannelPasswordLocalCache::getLocalPasswordFromChannel(const QString &channelId, const QString &areaId)
{
    const std::optional<json_qt::Json> document = store().readCacheSync(kPasswordDocument, kScopes);
    const std::string key = keyOf(areaId, channelId).toStdString();
    if (!document || !document->is_object() || !document->contains(key) || !(*document)[key].is_string()) {
        return {};
    }
    const QString value = QString::fromStdString((*document)[key].get<std::string>());
    platform::SecretSealer sealer(m_sealFolder);
    const std::optional<Decoded> decoded = decodeStored(value, sealer);
    if (!decoded) {
        return {};
    }
    // An older client's clear value: seal it now, so the clear form leaves the document.
    if (decoded->legacy && !setLocalPasswordFromChannel(channelId, areaId, decoded->password)) {
        deleteLocalPasswordFromChannel(channelId, areaId);
    }
    return decoded->password;
}

std::optional<ChannelPasswordLocalCache::Decoded> ChannelPasswordLocalCache::decodeStored(const QString &value,
                                                                                          platform::SecretSealer &sealer)
{
    if (value.startsWith(QLatin1Char(kSealedMarker))) {
        const std::optional<QByteArray> sealed = strictBase64(value.mid(1));
        if (!sealed) {
            return std::nullopt;
        }
        const std::optional<QByteArray> plain = sealer.unseal(*sealed);
        if (!plain) {
            return std::nullopt;
        }
        const std::optional<QString> password = strictUtf8(*plain);
        if (!password) {
            return std::nullopt;
        }
        return Decoded{*password, false};
    }
    const std::optional<QByteArray> legacy = strictBase64(value);
    if (!legacy) {
        return std::nullopt;
    }
    const std::optional<QString> password = strictUtf8(*legacy);
    if (!password || password->isEmpty()) {
        return std::nullopt;
    }
    return Decoded{*password, true};
}

bool ChannelPasswordLocalCache::deleteLocalPasswordFromChannel(const QString &channelId, const QString &areaId)
{
    std::optional<json_qt::Json> document = store().readCacheSync(kPasswordDocument, kScopes);
    if (!document || !document->is_object()) {
        return true;
    }
    document->erase(keyOf(areaId, channelId).toStdString());
    store().writeCacheSync(kPasswordDocument, *document, kScopes);
    return true;
}

} // namespace zeph
