#include "data/data/user_data_provider.h"
#include "data/data/provider_support.h"

#include "app_api/user_service.h"
#include "app_api/area_service_v2.h"
#include "app_api/area_service.h"
#include "app_api/friendship_service.h"
#include "app_api/robot_service.h"
#include "service/account/auth_data_provider.h"
#include "data/data/provider_clock.h"
#include "data/data/user_voice_provider.h"
#include "data/models/member.h"
#include "downloader/url_sign.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "logging/log_time.h"
#include "logging/logger.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <qcoro/qcorofuture.h>

#include <stdexcept>
#include <vector>

namespace zeph {

namespace {

using namespace std::chrono_literals;
using http_api::ApiResponse;

constexpr std::chrono::milliseconds kRobotSetupDelay = 2s;
constexpr double kMusicRobotVolume = 0.15;

QString robotTypeName(RobotType type)
{
    return toString(type).section(QLatin1Char('.'), 1);
}

void reportBadElement(const char *what, const QString &hint)
{
    ErrorService::errorOnce(QStringLiteral("UserDataProvider: undecodable %1").arg(QLatin1String(what)),
                            std::runtime_error(std::string("undecodable ") + what), hint);
}


} // namespace

QString toString(const UserId &id)
{
    return QStringLiteral("UserId(id: %1, isBot: %2, botType: %3)")
        .arg(id.id, id.isBot ? QStringLiteral("true") : QStringLiteral("false"), toString(id.botType));
}

UserDataProvider &UserDataProvider::instance()
{
    static auto *provider = new UserDataProvider();
    return *provider;
}

QCoro::Task<UserPtr> UserDataProvider::getUser(UserId id)
{
    if (!id.isBot && id.id.isEmpty()) {
        co_return UserPtr{};
    }
    if (id.isBot) {
        auto robot = getRobot(id);
        co_return co_await std::move(robot);
    }
    logging::Logger(QStringLiteral("data.user"))
        .fine(logging::timeText(QDateTime::currentDateTime()) + QStringLiteral(" getUser ") + toString(id));
    if (auto user = assembleUser(id.id)) {
        co_return user;
    }
    auto fetch = getUserInfo(id.id);
    co_return co_await std::move(fetch);
}

UserPtr UserDataProvider::getUserSync(const UserId &id) const { return assembleUser(id.id); }

QCoro::Task<UserPtr> UserDataProvider::getUserInfo(QString uid)
{
    auto pending = getCache<UserPtr>(uid);
    if (!pending) {
        pending = shareTask(fetchUser(uid));
        setFutureCache(uid, *pending);
    }
    co_return co_await *pending;
}

QCoro::Task<UserPtr> UserDataProvider::fetchUser(QString uid)
{
    const QString self = AuthDataProvider::instance().uid();
    const QString signature = AuthDataProvider::instance().signature();
    auto call = providers::tryCall([&] { return app_api::UserService().getInfo(uid, self, signature); });
    const auto response = co_await std::move(call);
    if (!response || !response->status || !response->data || !response->data->is_object()) {
        co_return UserPtr{};
    }
    const auto user = asUser(*response->data);
    if (!user) {
        reportBadElement("user", QStringLiteral("personInfo of %1").arg(uid));
        co_return UserPtr{};
    }
    accept(std::make_shared<const User>(*user), QDateTime::currentDateTime());
    co_return assembleUser(user->uid);
}

QCoro::Task<QList<UserPtr>> UserDataProvider::getUsers(QStringList uids)
{
    std::vector<QCoro::Task<UserPtr>> tasks;
    for (const QString &uid : uids) {
        tasks.push_back(getUser(UserId::fromUid(uid)));
    }
    QList<UserPtr> users;
    for (auto &task : tasks) {
        if (auto user = co_await std::move(task)) {
            users.append(std::move(user));
        }
    }
    co_return users;
}

QCoro::Task<QList<UserPtr>> UserDataProvider::getUsersFilterByNames(QStringList uids, QString filter)
{
    auto all = getUsers(uids);
    const QList<UserPtr> users = co_await std::move(all);
    co_return IterableUserExt::filterByName(users, filter);
}

QCoro::Task<RobotUserPtr> UserDataProvider::getRobot(UserId id)
{
    if (id.botType == RobotType::unknown) {
        co_return RobotUserPtr{};
    }
    if (auto robot = getRobotSync(id)) {
        co_return robot;
    }
    auto fetch = getRobotInfo(id.botType);
    co_return co_await std::move(fetch);
}

RobotUserPtr UserDataProvider::getRobotSync(const UserId &id) const
{
    QString uid = id.id;
    if (uid.isEmpty()) {
        if (id.botType == RobotType::unknown) {
            return nullptr;
        }
        uid = m_robotIds.value(int(id.botType));
    }
    return std::dynamic_pointer_cast<const RobotUser>(m_users.value(uid));
}

QCoro::Task<RobotUserPtr> UserDataProvider::getRobotInfo(RobotType type)
{
    const QString key = robotTypeName(type);
    auto pending = getCache<RobotUserPtr>(key);
    if (!pending) {
        pending = shareTask(fetchRobot(type));
        setFutureCache(key, *pending);
    }
    co_return co_await *pending;
}

QCoro::Task<RobotUserPtr> UserDataProvider::fetchRobot(RobotType type)
{
    const QString self = AuthDataProvider::instance().uid();
    const QString signature = AuthDataProvider::instance().signature();
    const QString name = robotTypeName(type);
    auto call = providers::tryCall([&] { return app_api::RobotService().info(name, self, signature); });
    const auto response = co_await std::move(call);
    if (!response || !response->status || !response->data || !response->data->is_object()) {
        co_return RobotUserPtr{};
    }
    const auto robot = asRobotUser(*response->data, type);
    if (!robot) {
        reportBadElement("robot", QStringLiteral("robot info of %1").arg(name));
        co_return RobotUserPtr{};
    }
    auto held = std::make_shared<const RobotUser>(*robot);
    accept(held, QDateTime::currentDateTime());
    co_return held;
}

void UserDataProvider::updateCache(const User &user, const QDateTime &fetchedAt)
{
    if (const auto *robot = dynamic_cast<const RobotUser *>(&user)) {
        accept(std::make_shared<const RobotUser>(*robot), fetchedAt);
    } else {
        accept(std::make_shared<const User>(user), fetchedAt);
    }
}

void UserDataProvider::accept(UserPtr user, const QDateTime &fetchedAt)
{
    const QString uid = user->uid;
    if (user->playingState) {
        m_playingStates.insert(uid, *user->playingState);
    }
    const auto cached = m_users.constFind(uid);
    bool store = true;
    if (cached == m_users.cend()) {
        m_order.append(uid);
    } else {
        m_previous.insert(uid, *cached);
        const auto time = m_fetchTimes.constFind(uid);
        // A copy fetched at the same time or later stays; an equal time keeps the older copy.
        store = time == m_fetchTimes.cend() || *time < fetchedAt;
    }
    if (store) {
        m_users.insert(uid, user);
        m_fetchTimes.insert(uid, fetchedAt);
        if (const auto *robot = dynamic_cast<const RobotUser *>(user.get()); robot && robot->botType != RobotType::unknown) {
            m_robotIds.insert(int(robot->botType), uid);
        }
    }
    triggerStream(uid);
}

void UserDataProvider::triggerStream(const QString &uid)
{
    auto user = assembleUser(uid);
    if (!user) {
        return;
    }
    deliverLater(this, [this, user] { Q_EMIT stream(user); });
}

void UserDataProvider::initRobots()
{
    static_cast<void>(initMusicRobots());
    static_cast<void>(getRobotInfo(RobotType::chat));
}

QCoro::Task<> UserDataProvider::initMusicRobots()
{
    for (const RobotType type : {RobotType::music, RobotType::clientMusic}) {
        auto fetch = getRobotInfo(type);
        const RobotUserPtr robot = co_await std::move(fetch);
        if (!robot) {
            co_return;
        }
        // Ends with the process too: a bare timer left waiting at exit would keep this frame.
        timing::Pause setUp(timing::scaled(kRobotSetupDelay));
        if (!co_await setUp) {
            co_return;
        }
        auto &voices = UserVoiceProvider::instance();
        if (voices.hasUserVoiceConfig(robot->uid)) {
            co_return;
        }
        voices.updateUserVoice(robot->uid, true, kMusicRobotVolume);
    }
}

QCoro::Task<int> UserDataProvider::personRole(QString areaId, QString uid)
{
    const QString self = AuthDataProvider::instance().uid();
    const QString signature = AuthDataProvider::instance().signature();
    auto call = providers::tryCall([&] {
        return app_api::AreaServiceV2().personRole(areaId, json_qt::Json::array({uid.toStdString()}), self, signature);
    });
    const auto response = co_await std::move(call);
    if (!response || !response->status || !response->data || !response->data->is_array() || response->data->empty()) {
        co_return 1;
    }
    const auto members = MembersList::membersListFromJson(*response->data);
    co_return members && !members->isEmpty() ? members->first().level : 1;
}

QCoro::Task<QList<AreaDetail>> UserDataProvider::getMutualAreas(QString uid)
{
    const QString self = AuthDataProvider::instance().uid();
    const QString signature = AuthDataProvider::instance().signature();
    auto call = providers::tryCall([&] { return app_api::AreaService().mutual(uid, self, signature); });
    const auto response = co_await std::move(call);
    if (!response || !response->status) {
        ToastService::debugError(QStringLiteral("area mutual 请求出错"));
        co_return {};
    }
    QList<AreaDetail> areas;
    if (!response->data || !response->data->is_array()) {
        co_return areas;
    }
    for (const auto &element : *response->data) {
        if (!element.is_object() || !element.contains("id") || !element["id"].is_string()) {
            reportBadElement("mutual area", QStringLiteral("mutual areas with %1").arg(uid));
            continue;
        }
        AreaDetail area;
        area.id = json_qt::textOr(element, "id");
        area.name = json_qt::textOr(element, "name");
        area.avatar = json_qt::textOr(element, "avatar");
        areas.append(area);
    }
    co_return areas;
}

QCoro::Task<QList<UserPtr>> UserDataProvider::getMutualFriends(QString uid)
{
    const QString self = AuthDataProvider::instance().uid();
    const QString signature = AuthDataProvider::instance().signature();
    auto call = providers::tryCall([&] { return app_api::FriendshipService().mutual(uid, self, signature); });
    const auto response = co_await std::move(call);
    if (!response || !response->status) {
        ToastService::debugError(QStringLiteral("friends mutual 请求出错"));
        co_return {};
    }
    QList<UserPtr> friends;
    if (!response->data || !response->data->is_array()) {
        co_return friends;
    }
    for (const auto &element : *response->data) {
        if (const auto user = asUser(element)) {
            friends.append(std::make_shared<const User>(*user));
        } else {
            reportBadElement("mutual friend", QStringLiteral("mutual friends with %1").arg(uid));
        }
    }
    co_return friends;
}

QString UserDataProvider::getLastAvatar(const QString &avatar) const
{
    const QString wanted = downloader::removeSign(avatar);
    for (const QString &uid : m_order) {
        const UserPtr user = m_users.value(uid);
        if (user && downloader::removeSign(user->avatar) == wanted) {
            const UserPtr previous = m_previous.value(uid);
            return previous ? previous->avatar : QString();
        }
    }
    return {};
}

void UserDataProvider::setPlayingState(const QString &uid, std::optional<UserPlayingState> state)
{
    if (state) {
        m_playingStates.insert(uid, *state);
    } else {
        m_playingStates.remove(uid);
    }
}

void UserDataProvider::putUser(std::shared_ptr<const User> user)
{
    if (user) {
        accept(std::move(user), QDateTime::currentDateTime());
    }
}

void UserDataProvider::removeMemberById(const QString &uid)
{
    if (m_users.remove(uid) > 0) {
        m_order.removeAll(uid);
    }
    m_fetchTimes.remove(uid);
}

UserPtr UserDataProvider::assembleUser(const QString &uid) const
{
    const auto user = m_users.value(uid);
    if (!user) {
        return nullptr;
    }
    if (dynamic_cast<const RobotUser *>(user.get())) {
        return user;
    }
    const auto state = m_playingStates.constFind(uid);
    return std::make_shared<const User>(
        user->copyWith(state == m_playingStates.cend() ? std::nullopt : std::optional(*state)));
}

void UserDataProvider::resetForTest()
{
    m_users.clear();
    m_order.clear();
    m_fetchTimes.clear();
    m_previous.clear();
    m_playingStates.clear();
    m_robotIds.clear();
}

std::optional<QString> UserDataProvider::cachedName(const QString &uid) const
{
    const UserPtr user = assembleUser(uid);
    if (!user)
        return std::nullopt;
    return user->name;
}

} // namespace zeph
