#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <functional>

namespace zeph {

class NavBloc;
class UserBloc;

/// The settings pages in their order in the page stack.
enum class SelectSetting { account, privacy, invitationRewards, vip, voice, notification, system, changeLog };
inline constexpr int kSettingPages = 8;

/// "/setting/accountSetting", ...: the route an entry sends.
[[nodiscard]] QString routeOf(SelectSetting page);
/// The page a settings route shows: the first page whose route the route begins with; none
/// when no page matches ("/setting" alone).
[[nodiscard]] std::optional<SelectSetting> settingPageForRoute(const QString &route);
/// The settings section's name ("账号设置", ...).
[[nodiscard]] QString sectionNameOf(SelectSetting page);

/// What the settings shell acts on. Holders may be absent while their rows are empty: the
/// entries still navigate.
struct SettingsShellScope {
    NavBloc *nav = nullptr;
    QPointer<UserBloc> user;
    /// Refreshes the invitation rewards before their page shows; none: nothing to refresh.
    std::function<void()> fetchRewards;
    /// Asks for and carries out the sign-out, over `context`.
    std::function<void(QWidget *context)> signOut;
    /// "V1.1.7 (abcdef)".
    QString versionLine;
    /// One builder per page in stack order; an empty one gives a plain page naming the section.
    std::array<std::function<QWidget *()>, kSettingPages> pages;
};

/// "V" + release + " (" + the first six characters of the commit id + ")".
[[nodiscard]] QString settingsVersionLine(const QString &release, const QString &commitId);

} // namespace zeph
