#include "data/data/games/play_state_data_provider.h"

#include "app_api/play_state_service.h"
#include "data/data/provider_support.h"
#include "service/app_setting/app_setting_service.h"
#include "service/download/download_service.h"
#include "service/path/path_service.h"
#include "service/platform/win32_service.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <exception>

namespace zeph {

namespace {

QString anyText(const json_qt::Json &value)
{
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    if (value.is_null()) {
        return {};
    }
    return json_qt::dump(value);
}

QStringList playStateTextList(const json_qt::Json &map, const char *key)
{
    QStringList texts;
    for (const auto &value : json_qt::arrayOr(map, key)) {
        texts.append(anyText(value));
    }
    return texts;
}

} // namespace

GameWhiteListItem GameWhiteListItem::fromJson(const json_qt::Json &map)
{
    GameWhiteListItem item;
    item.id = map.contains("id") ? anyText(map["id"]) : QString();
    item.cnName = json_qt::textOr(map, "cnName");
    item.name = json_qt::textOr(map, "name");
    item.windows = playStateTextList(map, "windows");
    item.exesLow = playStateTextList(map, "exesLow");
    item.icon = json_qt::textOr(map, "icon");
    item.isAutoMatch = json_qt::boolOr(map, "isAutoMatch");
    return item;
}

namespace {

// The session's programs as the platform service lists them (and publishes on its stream).
class ServicePrograms final : public platform::RunningPrograms {
public:
    QList<platform::RunningProgram> list() override { return Win32Service::instance().getNowProcessTitleAndExe(); }
};

} // namespace

PlayStateDataProvider::PlayStateDataProvider()
    : m_programs(std::make_unique<ServicePrograms>())
{
    Win32Service::instance().setWhiteList(
        [this](const QString &title, const QString &fileName) { return isWhiteListed(title, fileName); });
}

bool PlayStateDataProvider::isWhiteListed(const QString &title, const QString &fileName) const
{
    return m_listedWindows.contains(title.toLower()) || m_exactExe.contains(fileName);
}

PlayStateDataProvider &PlayStateDataProvider::instance()
{
    static PlayStateDataProvider provider;
    return provider;
}

void PlayStateDataProvider::setRunningProgramsForTest(std::unique_ptr<platform::RunningPrograms> programs)
{
    m_programs = programs ? std::move(programs) : std::make_unique<ServicePrograms>();
}

quint64 PlayStateDataProvider::stableHash(const QString &text)
{
    // FNV-1a over the UTF-8 bytes: the same name in every run, unlike qHash.
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : text.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 1099511628211ULL;
    }
    return hash;
}

QString PlayStateDataProvider::whiteListPath(const QString &address)
{
    return QDir(PathService().sandboxDirPath()).filePath(QString::number(stableHash(address)) + QStringLiteral(".json"));
}

void PlayStateDataProvider::setWhiteList(QList<GameWhiteListItem> games)
{
    m_games = std::move(games);
    m_exactExe.clear();
    m_titles.clear();
    m_afterSlash.clear();
    m_listedWindows.clear();
    for (qsizetype i = 0; i < m_games.size(); ++i) {
        for (const QString &entry : std::as_const(m_games[i].exesLow)) {
            m_exactExe.insert(entry, qMin(m_exactExe.value(entry, i), i));
            for (qsizetype slash = entry.indexOf(QLatin1Char('/')); slash >= 0;
                 slash = entry.indexOf(QLatin1Char('/'), slash + 1)) {
                m_afterSlash.append({entry.mid(slash + 1), i});
            }
        }
        for (const QString &title : std::as_const(m_games[i].windows)) {
            m_listedWindows.insert(title);
            const QString key = title.toLower();
            m_titles.insert(key, qMin(m_titles.value(key, i), i));
        }
    }
    std::sort(m_afterSlash.begin(), m_afterSlash.end());
}

QCoro::Task<bool> PlayStateDataProvider::getWhiteList()
{
    const QString address = m_testAddress ? *m_testAddress : AppSettingService::instance().gameJson();
    if (address.isEmpty()) {
        co_return false;
    }
    const QString path = whiteListPath(address);
    if (!QFile::exists(path)) {
        try {
            auto download = DownloadService::instance().download(path, address);
            if (!co_await std::move(download)) {
                co_return false;
            }
        } catch (const std::exception &) {
            co_return false;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        co_return false;
    }
    const auto document = json_qt::parse(file.readAll());
    file.close();
    if (!document || !document->is_array()) {
        QFile::remove(path);
        providers::reportMalformed(QStringLiteral("game white list"), QStringLiteral("not a JSON array"));
        co_return false;
    }
    QList<GameWhiteListItem> games;
    bool malformed = false;
    for (const auto &entry : *document) {
        if (!entry.is_object()) {
            malformed = true;
            continue;
        }
        games.append(GameWhiteListItem::fromJson(entry));
    }
    if (malformed) {
        providers::reportMalformed(QStringLiteral("game white list"), QStringLiteral("entry that is not an object"));
    }
    setWhiteList(std::move(games));
    co_return true;
}

QList<GameItem> PlayStateDataProvider::matchPrograms(const QList<platform::RunningProgram> &programs) const
{
    QList<GameItem> items;
    items.reserve(programs.size());
    for (const platform::RunningProgram &program : programs) {
        const QString exe = program.exe.toLower();
        qsizetype match = -1;
        if (!exe.isEmpty()) {
            match = m_exactExe.value(exe, -1);
            // An entry holds "/" + prefix exactly when some text after one of its slashes starts
            // with the prefix: those texts sit together in the sorted list.
            const QString prefix = exe.left(exe.indexOf(QLatin1Char('_')));
            auto it = std::lower_bound(m_afterSlash.cbegin(), m_afterSlash.cend(), prefix,
                                       [](const QPair<QString, qsizetype> &entry, const QString &text) {
                                           return entry.first < text;
                                       });
            for (; it != m_afterSlash.cend() && it->first.startsWith(prefix); ++it) {
                if (match < 0 || it->second < match) {
                    match = it->second;
                }
            }
        }
        if (match < 0) {
            match = m_titles.value(program.title.toLower(), -1);
        }
        GameItem item;
        item.exe = program.exe;
        item.isCustom = false;
        if (match >= 0) {
            const GameWhiteListItem &game = m_games[match];
            item.playingState = game.cnName.isEmpty() ? program.title : game.cnName;
            item.id = game.id;
            item.icon = game.icon;
            item.isAutoMatch = game.isAutoMatch;
        } else {
            item.playingState = program.title;
        }
        items.append(item);
    }
    return items;
}

QList<GameItem> PlayStateDataProvider::getExeAndTitleMatchWhiteList() { return matchPrograms(m_programs->list()); }

QCoro::Task<QList<GameItem>> PlayStateDataProvider::getCustomGame()
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::PlayStateService().getPersonPlayingStateSelector(uid, signature); });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    QList<GameItem> items;
    if (!data.is_array()) {
        co_return items;
    }
    for (const auto &entry : data) {
        if (entry.is_object()) {
            GameItem item;
            item.playingState = json_qt::textOr(entry, "playingState");
            item.id = entry.contains("id") ? anyText(entry["id"]) : QString();
            item.isCustom = true;
            items.append(item);
        }
    }
    co_return items;
}

QCoro::Task<bool> PlayStateDataProvider::addCustomGame(QString name)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded(
        [=] { return app_api::PlayStateService().savePersonPlayingStateSelector(name, uid, signature); });
    co_return (co_await std::move(call)).status;
}

QCoro::Task<bool> PlayStateDataProvider::deleteCustomGame(QString id)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded(
        [=] { return app_api::PlayStateService().delPersonPlayingStateSelector(id, uid, signature); });
    co_return (co_await std::move(call)).status;
}

QCoro::Task<bool> PlayStateDataProvider::savePlayingState(QString name, std::optional<QString> gameId,
                                                          std::optional<QString> customId)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] {
        return app_api::PlayStateService().savePersonPlayingState(name, customId, gameId, uid, signature);
    });
    co_return (co_await std::move(call)).status;
}

} // namespace zeph
