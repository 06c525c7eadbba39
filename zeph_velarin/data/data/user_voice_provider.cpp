#include "data/data/user_voice_provider.h"

#include "data/data/provider_clock.h"
#include "json_qt/json_qt.h"
#include "service/store/store_service.h"
#include "timing/durations.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace zeph {

namespace {
using namespace std::chrono_literals;
constexpr std::chrono::milliseconds kSaveDelay = 1s;

QStringList scopes() { return {QString::fromLatin1(UserVoiceProvider::kScope)}; }
QString documentName() { return QString::fromLatin1(UserVoiceProvider::kDocument); }
} // namespace

UserVoiceProvider &UserVoiceProvider::instance()
{
    static auto *provider = new UserVoiceProvider();
    return *provider;
}

UserVoiceProvider::UserVoiceProvider()
    : m_saveTimer(new QTimer(this))
{
    m_saveTimer->setSingleShot(true);
    connect(m_saveTimer, &QTimer::timeout, this, &UserVoiceProvider::save);
}

QCoro::Task<> UserVoiceProvider::init()
{
    cancelPendingSave();
    m_records.clear();
    m_readDefaults.clear();
    const quint64 generation = ++m_loadGeneration;
    auto read = StoreService::instance().userStore().readCache(documentName(), scopes());
    const auto document = co_await std::move(read);
    // A later sign-in started its own load; this one belongs to a former user.
    if (generation != m_loadGeneration || !document || !document->is_object()) {
        co_return;
    }
    for (auto it = document->begin(); it != document->end(); ++it) {
        if (!it.value().is_string()) {
            continue;
        }
        const QString uid = QString::fromStdString(it.key());
        if (m_records.contains(uid) && !m_readDefaults.contains(uid)) {
            continue; // chosen during the load: the newer choice stays
        }
        m_records.insert(uid, parseRecord(QString::fromStdString(it.value().get<std::string>())));
        m_readDefaults.remove(uid);
    }
}

UserVoiceConfig UserVoiceProvider::getUserVoiceConfig(const QString &uid)
{
    const auto it = m_records.constFind(uid);
    if (it != m_records.cend()) {
        return *it;
    }
    m_records.insert(uid, kDefault);
    m_readDefaults.insert(uid);
    return kDefault;
}

void UserVoiceProvider::updateUserVoice(const QString &uid, bool enabled, double volume)
{
    m_saveTimer->stop();
    m_records.insert(uid, UserVoiceConfig{enabled, volume});
    m_readDefaults.remove(uid);
    deliverLater(this, [this, uid] { Q_EMIT streamVoice(uid); });
    m_saveTimer->start(timing::scaled(kSaveDelay));
}

bool UserVoiceProvider::hasUserVoiceConfig(const QString &uid) const
{
    return m_records.contains(uid) && !m_readDefaults.contains(uid);
}

void UserVoiceProvider::flushPendingSave()
{
    if (m_saveTimer->isActive()) {
        m_saveTimer->stop();
        save();
    }
}

void UserVoiceProvider::cancelPendingSave() { m_saveTimer->stop(); }

bool UserVoiceProvider::hasPendingSave() const { return m_saveTimer->isActive(); }

void UserVoiceProvider::save()
{
    // Nobody signed in: the choices belong to no user folder.
    if (StoreService::instance().uid().isEmpty()) {
        return;
    }
    json_qt::Json document = json_qt::Json::object();
    QStringList uids = m_records.keys();
    uids.sort();
    for (const QString &uid : uids) {
        if (!m_readDefaults.contains(uid)) {
            document[uid.toStdString()] = recordText(m_records.value(uid)).toStdString();
        }
    }
    StoreService::instance().userStore().writeCacheSync(documentName(), document, scopes());
}

QString UserVoiceProvider::recordText(const UserVoiceConfig &config)
{
    return (config.enabled ? QStringLiteral("true,") : QStringLiteral("false,")) + QString::number(config.volume, 'f', 3);
}

UserVoiceConfig UserVoiceProvider::parseRecord(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    UserVoiceConfig config;
    config.enabled = parts.value(0) == QLatin1String("true");
    bool ok = false;
    const double volume = parts.size() > 1 ? parts[1].toDouble(&ok) : 1.0;
    // A hand-edited or damaged file must not push the engine outside its range.
    config.volume = parts.size() > 1 && (!ok || !std::isfinite(volume)) ? 1.0 : std::clamp(volume, 0.0, 1.0);
    return config;
}

void UserVoiceProvider::resetForTest()
{
    m_saveTimer->stop();
    m_records.clear();
    m_readDefaults.clear();
    ++m_loadGeneration;
}

} // namespace zeph
