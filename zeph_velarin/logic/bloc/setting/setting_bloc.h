#pragma once

#include "bloc/bloc.h"
#include "bloc/hydrated.h"
#include "logic/provider/main_holder.h"

#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <variant>

namespace zeph {

class MainHolderSlots;
class AuthDataProvider;
class MainBlocsProvider;
class SettingsProvider;

/// The signed-in user's three local preferences.
struct SettingState {
    /// Registered to start at login.
    bool autoStart = false;
    /// The close button hides the window to the tray instead of ending the program.
    bool minimizeWhenExit = true;
    /// The area view shows its online-member panel.
    bool isPopupMemberView = true;
    friend bool operator==(const SettingState &, const SettingState &) = default;
};

struct SettingInitial {};
struct SettingAutoStart {
    bool value = false;
};
struct SettingMinimizeWhenExit {
    bool value = true;
};
struct SettingSwitchPopupMemberView {
    bool value = true;
};
using SettingEvent = std::variant<SettingInitial, SettingAutoStart, SettingMinimizeWhenExit, SettingSwitchPopupMemberView>;

/// Holds start at login, minimise to the tray and the member panel flag, stored per user under
/// "SettingBloc" + uid, and mirrors the last two into the window service and the settings
/// provider (it never reads them back). Start at login follows the system's registration once
/// `SettingInitial` has asked for it.
class SettingBloc final : public bloc::Hydrated<bloc::Bloc<SettingEvent, SettingState>> {
public:
    /// Restores the stored document (or the defaults) and writes it back at once.
    SettingBloc(AuthDataProvider &identity, SettingsProvider &settings, QObject *parent = nullptr);

    /// The member panel choice per user id, as last stored.
    [[nodiscard]] const QMap<QString, bool> &memberViewCache() const { return m_memberViewCache; }

protected:
    [[nodiscard]] std::optional<Json> toJson(const SettingState &state) const override;
    [[nodiscard]] std::optional<SettingState> fromJson(const Json &json) const override;
    [[nodiscard]] QString storagePrefix() const override { return QStringLiteral("SettingBloc"); }
    [[nodiscard]] QString storageId() const override;

private:
    QCoro::Task<> onInitial(SettingInitial event, Emitter out);
    QCoro::Task<> onAutoStart(SettingAutoStart event, Emitter out);
    void onMinimizeWhenExit(SettingMinimizeWhenExit event, Emitter out);
    void onSwitchPopupMemberView(SettingSwitchPopupMemberView event, Emitter out);
    void mirror(const SettingState &state);

    AuthDataProvider *m_identity;
    SettingsProvider *m_settings;
    // Filled by a restore, changed before every write.
    mutable QMap<QString, bool> m_memberViewCache;
};

/// The main tree's setting row: the window's `SettingBloc`, started with `SettingInitial`. The
/// member panel reads and switches its flag through here.
class SettingHolder final : public MainHolder {
    Q_OBJECT

public:
    SettingHolder(AuthDataProvider &identity, SettingsProvider &settings, QObject *parent = nullptr);
    void start() override;
    void close() override;
    [[nodiscard]] SettingBloc &bloc() const { return *m_bloc; }

    [[nodiscard]] bool isPopupMemberView() const;
    void setPopupMemberView(bool shown);

    /// Fills the main tree's setting row; the tree's session gives the identity.
    static void install(MainHolderSlots &holderSlots, SettingsProvider &settings);
    /// The member panel flag of `tree`'s setting row; false without a tree or a row.
    [[nodiscard]] static bool popupMemberViewOf(MainBlocsProvider *tree);

Q_SIGNALS:
    void popupMemberViewChanged(bool shown);

private:
    SettingBloc *m_bloc;
};

} // namespace zeph
