#pragma once

#include "bloc/bloc.h"
#include "data/data/account/notification_data_provider.h"
#include "logic/provider/main_holder.h"

#include <qcoro/qcorotask.h>

#include <array>
#include <variant>

namespace zeph {

class MainHolderSlots;

/// The ten sound switches (indexed by `UpdateSettingType`) and the tone volume (0 to 1).
struct NotificationSettingState {
    std::array<bool, 10> switches{false, true, true, true, true, true, true, true, true, true};
    double notificationVolume = NotificationDataProvider::kDefaultVolume;

    [[nodiscard]] bool isOn(UpdateSettingType type) const { return switches[std::size_t(type)]; }
    friend bool operator==(const NotificationSettingState &, const NotificationSettingState &) = default;
};

struct NotificationSettingInitialRequest {
    friend bool operator==(const NotificationSettingInitialRequest &, const NotificationSettingInitialRequest &) = default;
};
struct NotificationSettingUpdateRequest {
    UpdateSettingType type = UpdateSettingType::mute;
    bool value = false;
    friend bool operator==(const NotificationSettingUpdateRequest &, const NotificationSettingUpdateRequest &) = default;
};
/// `volume` on the page's scale 0 to 100; `save` on the slider's release.
struct NotificationSettingUpdateNotificationVolume {
    bool save = false;
    double volume = 0;
    friend bool operator==(const NotificationSettingUpdateNotificationVolume &,
                           const NotificationSettingUpdateNotificationVolume &) = default;
};
using NotificationSettingEvent =
    std::variant<NotificationSettingInitialRequest, NotificationSettingUpdateRequest, NotificationSettingUpdateNotificationVolume>;

/// Loads the sound switches from the server and the tone volume from the user store, changes
/// one switch per request and keeps the volume: a slider move changes the next cue at once, the
/// release alone is written.
class NotificationSettingBloc final : public bloc::Bloc<NotificationSettingEvent, NotificationSettingState> {
    Q_OBJECT

public:
    /// Sends itself the initial request.
    explicit NotificationSettingBloc(NotificationDataProvider &provider, QObject *parent = nullptr);

    /// The load ran and the switch query succeeded.
    [[nodiscard]] bool loaded() const { return m_loaded; }

Q_SIGNALS:
    void loadSettled();

private:
    QCoro::Task<> onInitial(NotificationSettingInitialRequest event, Emitter out);
    QCoro::Task<> onUpdate(NotificationSettingUpdateRequest event, Emitter out);
    QCoro::Task<> onVolume(NotificationSettingUpdateNotificationVolume event, Emitter out);
    /// Loads once; callers during a load wait for it, a failed switch query loads again.
    QCoro::Task<> ensureLoaded(Emitter out);
    [[nodiscard]] NotificationSettingState fromProvider(double volume) const;

    NotificationDataProvider &m_provider;
    bool m_loading = false;
    bool m_loaded = false;
    bool m_volumeLoaded = false;
};

/// The main tree's notification-setting row.
class NotificationSettingHolder final : public MainHolder {
    Q_OBJECT

public:
    explicit NotificationSettingHolder(NotificationDataProvider &provider, QObject *parent = nullptr);
    [[nodiscard]] NotificationSettingBloc &bloc() const { return *m_bloc; }
    void close() override;

    static void install(MainHolderSlots &holderSlots, NotificationDataProvider &provider);

private:
    NotificationSettingBloc *m_bloc;
};

/// Clamps a volume to [0, 1]; anything not finite reads as the default.
[[nodiscard]] double clampNotificationVolume(double volume);

} // namespace zeph
