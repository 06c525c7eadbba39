#include "logic/bloc/user/user_bloc.h"

#include "app_api/user_service.h"
#include "data/data/account/image_upload_provider.h"
#include "data/data/account/update_avatar_service.h"
#include "data/data/games/play_state_data_provider.h"
#include "data/data/user_data_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_account_payloads.h"
#include "env_service/env_service.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "http_api/api_response.h"
#include "json_qt/json_qt.h"
#include "logging/logger.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "service/account/auth_data_provider.h"
#include "service/media/image_service.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>

namespace zeph {

namespace {

const logging::Logger &log()
{
    static const logging::Logger logger(QStringLiteral("bloc.user"));
    return logger;
}

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

QString toString(UpdateInfoType type)
{
    switch (type) {
    case UpdateInfoType::name: return QStringLiteral("UpdateInfoType.name");
    case UpdateInfoType::pid: return QStringLiteral("UpdateInfoType.pid");
    case UpdateInfoType::avatar: return QStringLiteral("UpdateInfoType.avatar");
    case UpdateInfoType::banner: return QStringLiteral("UpdateInfoType.banner");
    case UpdateInfoType::introduction: return QStringLiteral("UpdateInfoType.introduction");
    case UpdateInfoType::displayPlayingState: return QStringLiteral("UpdateInfoType.displayPlayingState");
    }
    return {};
}

UserBloc::UserBloc(Parts parts, QObject *parent)
    : Bloc(UserState{}, parent)
    , m_parts(std::move(parts))
{
    Q_ASSERT(m_parts.identity && m_parts.users && m_parts.repository && m_parts.settings && m_parts.games && m_parts.uploads);
    if (!m_parts.avatarFromNet) {
        m_parts.avatarFromNet = [](QString address) -> QCoro::Task<bool> {
            auto update = UpdateAvatarService::instance().updateAvatarFromNet(std::move(address));
            const UpdateAvatarResult result = co_await std::move(update);
            co_return result.success;
        };
    }
    on<UserInfoInitial>(&UserBloc::onInitial);
    on<UserFetchInfo>(&UserBloc::onFetchInfo);
    on<UserInfoUpdateRequest>(&UserBloc::onUpdateRequest);
    on<UserInfoImageUpdateRequest>(&UserBloc::onImageUpdateRequest);
    on<UserInfoGetWindowTitleAndExe>(&UserBloc::onGetWindowTitleAndExe);
    on<UserInfoSetWindowTitleAndExe>(&UserBloc::onSetWindowTitleAndExe);
    on<UserInfoGetCustomGame>(&UserBloc::onGetCustomGame);
    on<UserInfoAddCustomGame>(&UserBloc::onAddCustomGame);
    on<UserInfoDeleteCustomGame>(&UserBloc::onDeleteCustomGame);
    on<UserInfoInfoWhiteList>(&UserBloc::onWhiteList);
    on<UserInfoDeleteSelectedGame>(&UserBloc::onDeleteSelectedGame);
    // However it is closed, nothing of it keeps running.
    connect(this, &bloc::BlocBase::closed, this, [this] { stopTimers(); });
}

UserBloc::~UserBloc()
{
    stopTimers();
}

std::shared_ptr<void> UserBloc::holdWxBinding()
{
    ++*m_wxDialogs;
    return std::shared_ptr<void>(nullptr, [counter = m_wxDialogs](void *) { --*counter; });
}

std::optional<std::chrono::milliseconds> UserBloc::membershipRefreshDelay() const
{
    return m_membershipTimer != nullptr ? m_membershipDelay : std::nullopt;
}

std::optional<std::chrono::milliseconds> UserBloc::detectionPeriod() const
{
    if (m_detectionTimer == nullptr) {
        return std::nullopt;
    }
    return std::chrono::milliseconds(std::chrono::seconds(m_detectionSeconds));
}

void UserBloc::stopTimers()
{
    delete m_membershipTimer;
    m_membershipTimer = nullptr;
    m_membershipDelay.reset();
    delete m_detectionTimer;
    m_detectionTimer = nullptr;
    QObject::disconnect(m_accountEvents);
}

qint64 UserBloc::nextStamp() const
{
    // Two fetches within one millisecond still make two states.
    return std::max(nowMs(), state().timeStamp + 1);
}

QCoro::Task<> UserBloc::onInitial(UserInfoInitial, Emitter out)
{
    add(UserFetchInfo{});
    registerEvents();
    add(UserInfoGetCustomGame{});
    add(UserInfoInfoWhiteList{});
    add(UserInfoGetWindowTitleAndExe{});
    m_detectionSeconds = std::max(0, env_service::EnvService::gameTrackInterval());
    if (m_detectionSeconds >= 1 && m_detectionTimer == nullptr && !out.isDone()) {
        m_detectionTimer = new QTimer(this);
        m_detectionTimer->setInterval(timing::scaled(std::chrono::seconds(m_detectionSeconds)));
        connect(m_detectionTimer, &QTimer::timeout, this, [this] {
            if (!isClosed()) {
                add(UserInfoGetWindowTitleAndExe{});
            }
        });
        m_detectionTimer->start();
    }
    co_return;
}

void UserBloc::registerEvents()
{
    QObject::disconnect(m_accountEvents);
    m_accountEvents = m_parts.repository->accountEvent(this, [this](const SocketPayload &payload) {
        if (const auto *result = dynamic_cast<const SocketWxBindingResult *>(payload.get())) {
            onWxBindingResult(*result);
        }
    });
}

QCoro::Task<> UserBloc::onFetchInfo(UserFetchInfo, Emitter out)
{
    SettingsProvider *settings = m_parts.settings;
    AuthDataProvider *identity = m_parts.identity;
    UserDataProvider *users = m_parts.users;
    auto fetching = settings->accountSetting();
    const UserDetail detail = co_await std::move(fetching);
    if (out.isDone()) {
        co_return;
    }
    const bool stealth = settings->stealth();
    auto asking = settings->passwordSet(detail.phone);
    const bool passwordSet = co_await std::move(asking);
    if (out.isDone()) {
        co_return;
    }
    UserState next = state();
    next.name = detail.name;
    next.pid = detail.pid;
    next.phone = detail.phone;
    next.banner = detail.banner;
    next.avatar = detail.avatar;
    next.introduction = detail.introduction;
    if (detail.ipAddress) {
        next.ipAddress = *detail.ipAddress;
    }
    next.userType = detail.type;
    next.userRole = detail.role;
    next.userBadges = detail.badges;
    next.uid = detail.uid;
    next.displayPlayingState = detail.displayPlayingState;
    next.wxNickname = detail.wxNickname;
    next.wxUnionId = detail.wxUnionId;
    next.stealth = stealth;
    next.passwordSet = passwordSet;
    next.vipEndTime = settings->vipEndTime();
    next.timeStamp = nextStamp();
    out(next);

    ErrorService::updateUser(identity->uid(), next.isVip(), next.name, next.pid,
                             QDateTime::fromMSecsSinceEpoch(next.vipEndTime));
    armMembershipRefresh(next.vipEndTime);
    users->updateCache(next.user(), QDateTime::currentDateTime());
}

void UserBloc::armMembershipRefresh(qint64 vipEndTime)
{
    delete m_membershipTimer;
    m_membershipTimer = nullptr;
    m_membershipDelay.reset();
    const qint64 remaining = vipEndTime - nowMs();
    if (remaining < 1 || isClosed()) {
        return;
    }
    m_membershipDelay = std::min(std::chrono::milliseconds(remaining), kMaxMembershipWait);
    m_membershipTimer = new QTimer(this);
    m_membershipTimer->setSingleShot(true);
    m_membershipTimer->setTimerType(Qt::PreciseTimer);
    m_membershipTimer->setInterval(timing::scaled(*m_membershipDelay));
    connect(m_membershipTimer, &QTimer::timeout, this, [this] {
        if (!isClosed()) {
            add(UserFetchInfo{});
        }
    });
    m_membershipTimer->start();
}

QCoro::Task<> UserBloc::onUpdateRequest(UserInfoUpdateRequest event, Emitter out)
{
    auto sending = m_parts.settings->setInfoByName(event.type, event.text, event.displayPlayingState);
    const SetInfoByNameRet result = co_await std::move(sending);
    if (out.isDone()) {
        co_return;
    }
    if (!result.success) {
        ToastService::error(result.message);
        co_return;
    }
    if (!result.message.isEmpty()) {
        ToastService::success(result.message);
    }
    // A state that differs whatever else changed: the dialogs that sent this close on it. The
    // fetch that follows puts the service's text back.
    UserState changed = state();
    changed.introduction += QLatin1Char(' ');
    out(changed);
    add(UserFetchInfo{});
}

QCoro::Task<> UserBloc::onImageUpdateRequest(UserInfoImageUpdateRequest event, Emitter out)
{
    ImageUploadProvider *uploads = m_parts.uploads;
    try {
        // Each upload writes its own file, so two at once never share one.
        auto pathTask = ImageService::instance().randomTempPath();
        const QString target = co_await std::move(pathTask) + QStringLiteral(".webp");
        if (out.isDone()) {
            co_return;
        }
        const bool avatar = event.type == UpdateInfoType::avatar;
        auto uploading = uploads->uploadImageForCorp(event.crop, target, avatar ? QSizeF(200, 200) : QSizeF(640, 256),
                                                     avatar ? UploadImageType::avatar : UploadImageType::banner);
        const std::optional<UploadImageDetail> uploaded = co_await std::move(uploading);
        if (out.isDone() || !uploaded) {
            co_return;
        }
        add(UserInfoUpdateRequest{event.type, uploaded->path, std::nullopt});
    } catch (...) {
        ToastService::debugError(QStringLiteral("convert failed"));
        ErrorService::error(std::current_exception(), QStringLiteral("profile picture upload"));
    }
}

void UserBloc::onGetWindowTitleAndExe(UserInfoGetWindowTitleAndExe, Emitter out)
{
    if (m_detectionSeconds == 0) {
        return;
    }
    UserState next = state();
    next.tagSelectItems = m_parts.games->getExeAndTitleMatchWhiteList();
    out(next);
    const UserState current = state();
    const QList<GameItem> all = current.getAllTagSelectItem();
    if (current.chosenGameGone()) {
        add(UserInfoDeleteSelectedGame{});
    }
    // The selection read before the deletion above lands: a game that went away makes room for
    // an automatic choice on the next tick, not on this one.
    if (current.tagSelectItemCname.isEmpty()) {
        const auto automatic = std::find_if(all.begin(), all.end(), [](const GameItem &item) { return item.isAutoMatch; });
        if (automatic != all.end()) {
            add(UserInfoSetWindowTitleAndExe{*automatic});
        }
    }
}

QCoro::Task<> UserBloc::onSetWindowTitleAndExe(UserInfoSetWindowTitleAndExe event, Emitter out)
{
    const GameItem item = event.item;
    const quint64 ticket = ++m_selectionTicket;
    auto saving = m_parts.games->savePlayingState(item.playingState, item.isCustom ? std::nullopt : std::optional(item.id),
                                                  item.isCustom ? std::optional(item.id) : std::nullopt);
    const bool saved = co_await std::move(saving);
    // A selection asked for after this one wins, whichever answer comes last.
    if (out.isDone() || !saved || ticket != m_selectionTicket) {
        co_return;
    }
    UserState next = state();
    next.select(item, nowMs());
    out(next);
}

QCoro::Task<> UserBloc::onDeleteSelectedGame(UserInfoDeleteSelectedGame, Emitter out)
{
    const quint64 ticket = ++m_selectionTicket;
    auto saving = m_parts.games->savePlayingState(QString(), std::nullopt, std::nullopt);
    const bool saved = co_await std::move(saving);
    if (out.isDone() || !saved || ticket != m_selectionTicket) {
        co_return;
    }
    UserState next = state();
    next.select(GameItem{}, 0);
    out(next);
}

QCoro::Task<> UserBloc::onGetCustomGame(UserInfoGetCustomGame, Emitter out)
{
    auto fetching = m_parts.games->getCustomGame();
    const QList<GameItem> custom = co_await std::move(fetching);
    if (out.isDone()) {
        co_return;
    }
    UserState next = state();
    next.customTagSelectItems = custom;
    out(next);
    const UserState current = state();
    // Only a chosen game can have gone: clearing with nothing chosen would also cancel a choice
    // whose save is still under way (detection picking a game at start).
    if (current.chosenGameGone()) {
        add(UserInfoDeleteSelectedGame{});
    }
}

QCoro::Task<> UserBloc::onAddCustomGame(UserInfoAddCustomGame event, Emitter out)
{
    PlayStateDataProvider *games = m_parts.games;
    auto adding = games->addCustomGame(event.content);
    const bool added = co_await std::move(adding);
    if (out.isDone() || !added) {
        co_return;
    }
    auto fetching = games->getCustomGame();
    const QList<GameItem> custom = co_await std::move(fetching);
    if (out.isDone()) {
        co_return;
    }
    // The list always shows what the service keeps; the typed game is chosen only when the
    // service kept it under the name typed.
    const auto found = std::find_if(custom.begin(), custom.end(),
                                    [&](const GameItem &item) { return item.playingState == event.content; });
    if (found != custom.end()) {
        add(UserInfoSetWindowTitleAndExe{*found});
    }
    UserState next = state();
    next.customTagSelectItems = custom;
    out(next);
}

QCoro::Task<> UserBloc::onDeleteCustomGame(UserInfoDeleteCustomGame event, Emitter out)
{
    auto deleting = m_parts.games->deleteCustomGame(event.id);
    const bool deleted = co_await std::move(deleting);
    if (out.isDone() || !deleted) {
        co_return;
    }
    add(UserInfoGetCustomGame{});
}

QCoro::Task<> UserBloc::onWhiteList(UserInfoInfoWhiteList, Emitter out)
{
    auto loading = m_parts.games->getWhiteList();
    co_await std::move(loading);
    if (out.isDone()) {
        co_return;
    }
    add(UserInfoGetWindowTitleAndExe{});
}

void UserBloc::onWxBindingResult(const SocketWxBindingResult &result)
{
    if (isClosed() || !result.bindingStatus) {
        return;
    }
    if (result.person != m_parts.identity->uid()) {
        log().warning(QStringLiteral("WeChat binding push for another user ignored"));
        return;
    }
    if (*m_wxDialogs <= 0) {
        log().warning(QStringLiteral("WeChat binding push without an open binding dialog ignored"));
        return;
    }
    auto task = updateToWxInfo(result); // started, not awaited
}

QCoro::Task<> UserBloc::updateToWxInfo(SocketWxBindingResult result)
{
    QPointer<UserBloc> self(this);
    const QString uid = m_parts.identity->uid();
    const QString signature = m_parts.identity->signature();
    const auto avatarFromNet = m_parts.avatarFromNet;
    bool defaultName = false;
    bool defaultAvatar = false;
    {
        auto fetching = app_api::UserService().getSelfDetail(uid, signature);
        const http_api::ApiResponse response = co_await std::move(fetching);
        if (response.status && response.data && response.data->is_object()) {
            defaultName = json_qt::boolOr(*response.data, "defaultName");
            defaultAvatar = json_qt::boolOr(*response.data, "defaultAvatar");
        }
    }
    if (defaultName) {
        auto naming = app_api::UserService().setUserName(result.name, uid, signature, false);
        co_await std::move(naming);
    }
    if (defaultAvatar) {
        auto picture = avatarFromNet(result.avatar);
        co_await std::move(picture);
    }
    if (self && !self->isClosed()) {
        self->add(UserFetchInfo{});
    }
}

UserHolder::UserHolder(UserBloc::Parts parts, QObject *parent)
    : MainHolder(parent)
    , m_bloc(new UserBloc(std::move(parts), this))
{
}

void UserHolder::start()
{
    m_bloc->add(UserInfoInitial{});
}

void UserHolder::close()
{
    m_bloc->close();
}

UserHolder *UserHolder::of(MainBlocsProvider *tree)
{
    return tree != nullptr ? tree->holderAs<UserHolder>(MainHolderRow::user) : nullptr;
}

void UserHolder::install(MainHolderSlots &holderSlots, SettingsProvider &settings, PlayStateDataProvider &games)
{
    holderSlots.fill(MainHolderRow::user, [&settings, &games](QObject *parent, const QString &) -> MainHolder * {
        auto *tree = qobject_cast<MainBlocsProvider *>(parent);
        if (tree == nullptr) {
            return nullptr;
        }
        const SessionContext &session = tree->session();
        UserBloc::Parts parts;
        parts.identity = &session.identity();
        parts.users = &session.users();
        parts.repository = &session.repository();
        parts.settings = &settings;
        parts.games = &games;
        parts.uploads = &session.imageUploads();
        return new UserHolder(std::move(parts), parent);
    });
}

} // namespace zeph
