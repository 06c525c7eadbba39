#pragma once

#include "data/data/session_context.h"
#include "data/models/channel.h"
#include "data/models/user.h"
#include "uikit/interaction/interactive_view.h"
#include "ui/pages/area/menus/area_menu_entries.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace select_ui {
class ContextMenuMixin;
}

namespace zeph {

class AreaBloc;
class AreaMenuServices;
struct AreaSettingPages;
class MainBlocsProvider;

/// The area's menus for one host view: the "more" menu, the channel row and group header
/// menus and the member menu. Each menu is built once from the values read when it opens and
/// shown at the pointer; what an entry starts is done here. Lives as a child of its host, so a
/// host that goes away takes its menus and pending look-ups with it.
class AreaMenus final : public QObject {
    Q_OBJECT
public:
    /// The host's menus (made on first use) for the area of `bloc` (required); `tree`: the main
    /// window's holder tree the services use (null in previews), read when the menus are made.
    [[nodiscard]] static AreaMenus *of(QWidget *host, AreaBloc *bloc, MainBlocsProvider *tree = nullptr);
    /// Menus for a host outside any area page (the discovery cells): only `quitArea` and the
    /// services work; the area menus themselves need a bloc and show nothing.
    [[nodiscard]] static AreaMenus *withoutArea(QWidget *host, SessionContext session, MainBlocsProvider *tree);

    /// The administration pages "域设置" and "编辑频道" open (none: they say so instead).
    void setSettingPages(const AreaSettingPages &pages);

    void showMoreMenu(QPoint globalPos);
    void showChannelMenu(const Channel &channel, QPoint globalPos);
    void showGroupMenu(const ChannelGroup &group, QPoint globalPos);
    /// The member menu: looks up the member's bans and (without `level`) level together, then
    /// shows the menu unless the host went away meanwhile. `offersDispatch`: the host offers
    /// "调度到" (voice rows and cards, not the member panel or message avatars).
    QCoro::Task<> showAvatarMenu(QPoint globalPos, User member, std::optional<int> level, bool offersDispatch);

    /// Quits the area after a confirmation: an owner only gets a notice; the user leaves the
    /// area's voice channel first. `onSuccess` runs only when the quit succeeded; without it
    /// the page goes to discovery when it shows the quit area.
    /// `onAnswered` runs once the quit request has been answered, whatever the answer.
    QCoro::Task<> quitArea(QString areaId, QString areaName, std::function<void()> onSuccess = {},
                           std::function<void()> onAnswered = {});
    /// Starts the direct chat and goes to it once it is the current one (at most 400 ms).
    QCoro::Task<> directChat(QString uid);

    [[nodiscard]] AreaMenuServices *services() const { return m_services; }
    [[nodiscard]] select_ui::ContextMenuMixin *menu() const { return m_menu; }
    /// The entries of the menu shown last.
    [[nodiscard]] const std::vector<select_ui::ContextMenuAction> &shownEntries() const { return m_shown; }
    /// Runs a command as its entry would.
    void run(MenuCommand command, MenuArg arg);

    static constexpr std::chrono::milliseconds kDirectChatWait{400};

Q_SIGNALS:
    /// A menu was shown (its entries are `shownEntries`).
    void menuShown();

private:
    AreaMenus(QWidget *host, AreaBloc *bloc, MainBlocsProvider *tree);
    AreaMenus(QWidget *host, SessionContext session, MainBlocsProvider *tree);
    void show(QPoint globalPos, std::vector<select_ui::ContextMenuAction> entries);
    [[nodiscard]] MenuSink sink();
    void openMuteDialog(MenuCommand command);

    QPointer<QWidget> m_host;
    QPointer<AreaBloc> m_bloc;
    AreaMenuServices *m_services;
    select_ui::ContextMenuMixin *m_menu;
    std::vector<select_ui::ContextMenuAction> m_shown;
    // The subject of the menu shown last.
    std::optional<Channel> m_channel;
    QString m_groupId;
    std::optional<ChannelGroup> m_group;
    User m_member;
    QString m_memberVoiceChannelId;
};

} // namespace zeph

namespace zeph {

/// The area header's "more" control: three dots with a click cursor; a click reports the
/// global position of the press.
class AreaMoreIcon final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit AreaMoreIcon(std::function<void(QPoint)> onClick, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &position) override;

private:
    std::function<void(QPoint)> m_onClick;
};

} // namespace zeph
