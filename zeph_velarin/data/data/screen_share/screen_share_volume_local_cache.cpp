#include "data/data/screen_share/screen_share_volume_local_cache.h"

#include "json_qt/json_qt.h"
#include "service/store/store_service.h"

#include <charconv>
#include <cmath>

namespace zeph {

namespace {

const QString kDocument = QStringLiteral("screen_share");
const QStringList kScopes = {QStringLiteral("screen_share_volume")};
constexpr double kDefaultVolume = 0.5;

const char *volumeKey(ScreenShareRole role)
{
    return role == ScreenShareRole::broadcaster ? "broadcasterVolume" : "audienceVolume";
}

// Crossed: see the class comment.
const char *muteKey(ScreenShareRole role)
{
    return role == ScreenShareRole::broadcaster ? "audienceMute" : "broadcasterMute";
}

} // namespace

ScreenShareVolumeLocalCache::ScreenShareVolumeLocalCache()
    : ScreenShareVolumeLocalCache(StoreService::instance().userStore())
{
}

ScreenShareVolumeLocalCache::ScreenShareVolumeLocalCache(Store &store)
    : m_store(&store)
{
}

QString ScreenShareVolumeLocalCache::volumeText(double volume)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, volume);
    if (error != std::errc()) {
        return QString::number(volume);
    }
    QString text = QString::fromLatin1(buffer, end - buffer);
    if (std::isfinite(volume) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

QCoro::Task<QString> ScreenShareVolumeLocalCache::readText(const char *key)
{
    auto exists = m_store->isCacheExist(kDocument, kScopes);
    if (!co_await std::move(exists)) {
        co_return QString();
    }
    auto reading = m_store->readCache(kDocument, kScopes);
    const std::optional<json_qt::Json> document = co_await std::move(reading);
    if (!document) {
        co_return QString();
    }
    co_return json_qt::textOr(*document, key);
}

QCoro::Task<> ScreenShareVolumeLocalCache::writeText(const char *key, QString text)
{
    auto reading = m_store->readCache(kDocument, kScopes);
    std::optional<json_qt::Json> stored = co_await std::move(reading);
    // A document that is not an object (unreadable, or of another shape) is written anew.
    json_qt::Json document = stored && stored->is_object() ? std::move(*stored) : json_qt::Json::object();
    document[key] = text.toStdString();
    auto writing = m_store->writeCache(kDocument, std::move(document), kScopes);
    co_await std::move(writing);
}

QCoro::Task<double> ScreenShareVolumeLocalCache::getVolumeWithType(ScreenShareRole role)
{
    auto reading = readText(volumeKey(role));
    const QString text = co_await std::move(reading);
    bool ok = false;
    const double volume = text.trimmed().toDouble(&ok);
    // Not a number, or not a finite one, is no stored volume.
    co_return ok && std::isfinite(volume) ? volume : kDefaultVolume;
}

QCoro::Task<bool> ScreenShareVolumeLocalCache::getMuteWithType(ScreenShareRole role)
{
    auto reading = readText(muteKey(role));
    const QString text = co_await std::move(reading);
    co_return text == QLatin1String("true");
}

QCoro::Task<> ScreenShareVolumeLocalCache::updateVolumeWithType(ScreenShareRole role, double volume)
{
    auto writing = writeText(volumeKey(role), volumeText(volume));
    co_await std::move(writing);
}

QCoro::Task<> ScreenShareVolumeLocalCache::updateMuteWithType(ScreenShareRole role, bool mute)
{
    auto writing = writeText(muteKey(role), mute ? QStringLiteral("true") : QStringLiteral("false"));
    co_await std::move(writing);
}

} // namespace zeph
