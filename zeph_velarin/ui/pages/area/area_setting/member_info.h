#pragma once

#include "data/models/member.h"
#include "data/models/user.h"
#include "logic/bloc/area/area_state.h"
#include "ui/pages/area/area_setting/sms_confirm_content.h"
#include "ui/pages/area/menus/area_menu_entries.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <vector>

namespace select_ui {
class ContextMenuMixin;
}

namespace zeph {

class AreaBloc;
class AreaMenuServices;
class AreaSettingMemberBloc;
class CurrentUserSource;
class ImageSource;
class MemberFilterBar;
class MemberList;
class MainBlocsProvider;
class MyAreasBloc;
class UserSource;

/// The area settings' "成员" page: the filter over the member list, and each row's menu, built
/// after the member's mutes are looked up (nothing shows when the row went away meanwhile).
/// A ban that succeeded and every role choice reload the list with the filter on screen.
class MemberInfo final : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        /// The main window's holder tree the page sits in (its joined areas, role changes and
        /// menus; none outside one).
        QPointer<MainBlocsProvider> tree;
        /// The signed-in user (the phone of the transfer); none: no transfer dialog.
        QPointer<CurrentUserSource> user;
        /// The list of the user's areas; none: the one of the holder tree.
        std::function<MyAreasBloc *()> myAreas;
        /// Sends a role change and completes when answered; none: the holder tree's.
        std::function<QCoro::Task<>(QString areaId, int level, QString roleId, QString uid)> changeLevel;
        /// Shows the ban dialog and gives whether the member was banned; none: `showBannedDialog`.
        std::function<QCoro::Task<bool>(QWidget *context, AreaBloc *area, User member)> ban;
        /// The transfer dialog's captcha; none: the application's.
        CaptchaRunner captcha;
        UserSource *users = &UserSource::current();
        ImageSource *images = &ImageSource::current();
    };

    /// `members`: the page's list holder, kept by the caller.
    MemberInfo(AreaBloc &area, AreaSettingMemberBloc &members, Dependencies dependencies, QWidget *parent = nullptr);

    [[nodiscard]] MemberFilterBar *filterBar() const { return m_bar; }
    [[nodiscard]] MemberList *list() const { return m_list; }
    [[nodiscard]] select_ui::ContextMenuMixin *menu() const { return m_menu; }
    [[nodiscard]] AreaMenuServices *services() const { return m_services; }
    /// The entries of the menu shown last.
    [[nodiscard]] const std::vector<select_ui::ContextMenuAction> &shownEntries() const { return m_shown; }

    /// A row's right click: looks the mutes up, then shows the menu while the row still lists.
    QCoro::Task<> showMemberMenu(Member member, QPoint globalPos);
    /// Runs a menu command for the member the menu was shown for.
    void run(MenuCommand command, MenuArg arg);
    /// "所有权转让" for the member the menu was shown for.
    void showTransfer();

Q_SIGNALS:
    void menuShown();

private:
    void showCard(const QString &uid, QPoint globalPos);
    QCoro::Task<> ban(User member);
    QCoro::Task<> changeRole(QString areaId, int level, QString roleId, QString uid);
    void openMuteDialog(MenuCommand command);
    [[nodiscard]] MyAreasBloc *myAreas() const;
    [[nodiscard]] User memberUser(const QString &uid) const;

    QPointer<AreaBloc> m_area;
    QPointer<AreaSettingMemberBloc> m_members;
    Dependencies m_dependencies;
    MemberFilterBar *m_bar = nullptr;
    MemberList *m_list = nullptr;
    select_ui::ContextMenuMixin *m_menu = nullptr;
    AreaMenuServices *m_services = nullptr;
    std::vector<select_ui::ContextMenuAction> m_shown;
    Member m_member;
};

} // namespace zeph
