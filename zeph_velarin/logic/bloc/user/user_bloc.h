#pragma once

#include "bloc/bloc.h"
#include "data/data/account/settings_provider.h"
#include "data/models/game_item.h"
#include "logic/bloc/user/user_state.h"
#include "logic/provider/main_holder.h"
#include "service/media/image_cropper_config.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QTimer;

namespace zeph {

class MainHolderSlots;
class AuthDataProvider;
class ImRepository;
class ImageUploadProvider;
class MainBlocsProvider;
class PlayStateDataProvider;
class UserDataProvider;
struct SocketWxBindingResult;

struct UserInfoInitial {};
struct UserFetchInfo {};
struct UserInfoUpdateRequest {
    UpdateInfoType type = UpdateInfoType::name;
    QString text;
    std::optional<bool> displayPlayingState;
};
struct UserInfoImageUpdateRequest {
    UpdateInfoType type = UpdateInfoType::avatar;
    ImageCropperConfig crop;
};
struct UserInfoGetWindowTitleAndExe {};
struct UserInfoSetWindowTitleAndExe {
    GameItem item;
};
struct UserInfoGetCustomGame {};
struct UserInfoAddCustomGame {
    QString content;
};
struct UserInfoDeleteCustomGame {
    QString id;
};
struct UserInfoInfoWhiteList {};
struct UserInfoDeleteSelectedGame {};
using UserEvent = std::variant<UserInfoInitial, UserFetchInfo, UserInfoUpdateRequest, UserInfoImageUpdateRequest,
                               UserInfoGetWindowTitleAndExe, UserInfoSetWindowTitleAndExe, UserInfoGetCustomGame,
                               UserInfoAddCustomGame, UserInfoDeleteCustomGame, UserInfoInfoWhiteList,
                               UserInfoDeleteSelectedGame>;

/// "UpdateInfoType.name", ...
[[nodiscard]] QString toString(UpdateInfoType type);

/// The one live record of the signed-in user: fetches the profile (again when the membership
/// ends, and once a day while it runs), sends profile changes, keeps the error reports' user and
/// the user cache current, follows the running games every `gameTrackInterval` seconds, and
/// takes the WeChat nickname and picture when a binding of this client's dialog succeeds.
/// Handlers run concurrently: each starts when its event arrives.
class UserBloc final : public bloc::Bloc<UserEvent, UserState> {
public:
    /// What the holder reads and writes through.
    struct Parts {
        AuthDataProvider *identity = nullptr;
        UserDataProvider *users = nullptr;
        ImRepository *repository = nullptr;
        SettingsProvider *settings = nullptr;
        PlayStateDataProvider *games = nullptr;
        ImageUploadProvider *uploads = nullptr;
        /// Makes the picture at the address the account's avatar; none: the application's service.
        std::function<QCoro::Task<bool>(QString address)> avatarFromNet;
    };

    explicit UserBloc(Parts parts, QObject *parent = nullptr);
    ~UserBloc() override;

    /// Held by an open WeChat binding dialog: only while one is held does a binding push change
    /// the account. Release it by dropping the handle.
    [[nodiscard]] std::shared_ptr<void> holdWxBinding();
    /// The armed membership refresh (its unscaled delay), if any.
    [[nodiscard]] std::optional<std::chrono::milliseconds> membershipRefreshDelay() const;
    /// The detection period (unscaled) while the detection timer runs.
    [[nodiscard]] std::optional<std::chrono::milliseconds> detectionPeriod() const;
    /// One account event, as the repository's stream delivers it.
    void onWxBindingResult(const SocketWxBindingResult &result);

    /// The longest the membership refresh waits (a day): the state is fetched again at least daily.
    static constexpr std::chrono::milliseconds kMaxMembershipWait{86'400'000};

private:
    QCoro::Task<> onInitial(UserInfoInitial event, Emitter out);
    QCoro::Task<> onFetchInfo(UserFetchInfo event, Emitter out);
    QCoro::Task<> onUpdateRequest(UserInfoUpdateRequest event, Emitter out);
    QCoro::Task<> onImageUpdateRequest(UserInfoImageUpdateRequest event, Emitter out);
    void onGetWindowTitleAndExe(UserInfoGetWindowTitleAndExe event, Emitter out);
    QCoro::Task<> onSetWindowTitleAndExe(UserInfoSetWindowTitleAndExe event, Emitter out);
    QCoro::Task<> onGetCustomGame(UserInfoGetCustomGame event, Emitter out);
    QCoro::Task<> onAddCustomGame(UserInfoAddCustomGame event, Emitter out);
    QCoro::Task<> onDeleteCustomGame(UserInfoDeleteCustomGame event, Emitter out);
    QCoro::Task<> onWhiteList(UserInfoInfoWhiteList event, Emitter out);
    QCoro::Task<> onDeleteSelectedGame(UserInfoDeleteSelectedGame event, Emitter out);

    void registerEvents();
    QCoro::Task<> updateToWxInfo(SocketWxBindingResult result);
    void armMembershipRefresh(qint64 vipEndTime);
    void stopTimers();
    [[nodiscard]] qint64 nextStamp() const;

    Parts m_parts;
    int m_detectionSeconds = 0;
    QTimer *m_membershipTimer = nullptr;
    std::optional<std::chrono::milliseconds> m_membershipDelay;
    QTimer *m_detectionTimer = nullptr;
    QMetaObject::Connection m_accountEvents;
    // Counts selection changes asked for: only the newest one's answer changes the state.
    quint64 m_selectionTicket = 0;
    std::shared_ptr<int> m_wxDialogs = std::make_shared<int>(0);
};

/// The main tree's user row: the window's `UserBloc`, started with `UserInfoInitial`.
class UserHolder final : public MainHolder {
    Q_OBJECT

public:
    UserHolder(UserBloc::Parts parts, QObject *parent = nullptr);
    void start() override;
    void close() override;
    [[nodiscard]] UserBloc &bloc() const { return *m_bloc; }

    /// Fills the main tree's user row; the tree's session gives the identity, the users, the
    /// repository and the uploads, the caller the two account providers.
    static void install(MainHolderSlots &holderSlots, SettingsProvider &settings, PlayStateDataProvider &games);
    /// The user row of `tree`; null without a tree or a filled row.
    [[nodiscard]] static UserHolder *of(MainBlocsProvider *tree);

private:
    UserBloc *m_bloc;
};

} // namespace zeph
