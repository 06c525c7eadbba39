#pragma once

#include "data/data/session_context.h"
#include "data/models/channel.h"
#include "ui/pages/area/page/area_detail_pages.h"
#include "ui/pages/area/page/area_setting_pages.h"
#include "ui/pages/chat/send_bar/send_bar_install.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>
#include <functional>
#include <memory>

namespace zeph {

class AreaBloc;
class AreaMembersBloc;
class AreaDetailPage;
class AreaJoinChannelCubit;
class ChannelInvitationHolder;
class HolderAreaChatDriver;
class InvitationPresenter;
class MainBlocsProvider;
class NavBloc;

/// Enters the area of each "/area/detail?areaId=…" route (an area different from the shown
/// one): activates its holders in the cache and builds its page with its own chat timeline.
/// The cache owns the holders; nothing is closed here.
class MainAreaBlocProvider final : public QWidget {
    Q_OBJECT
public:
    /// What entering an invited channel needs: the window's invitation holder, the voice join
    /// and how to enter (and join) another area; and who opens the invite-others dialog (none:
    /// the tree's). Any may be missing.
    struct Invitations {
        ChannelInvitationHolder *holder = nullptr;
        AreaJoinChannelCubit *join = nullptr;
        std::function<void(const QString &areaId)> enterArea;
        InvitationPresenter *presenter = nullptr;
    };

    /// `session`: what each area's chat timeline and composer read and write through.
    MainAreaBlocProvider(SessionContext session, NavBloc &nav, QWidget *parent = nullptr);
    /// `tree`: the main window's holder tree, which the pages use (null: none of its holders);
    /// `extras`: the views of the channels' send bars and the timelines' pickers (empty: the
    /// plain forms); `settingPages`: the administration pages offered (none: the menus say they
    /// are not open).
    MainAreaBlocProvider(SessionContext session, NavBloc &nav, Invitations invitations, MainBlocsProvider *tree = nullptr,
                         SendBarExtras extras = {}, AreaSettingPages settingPages = {}, QWidget *parent = nullptr);
    /// Enters the area's last text channel and joins its remembered voice channel (forgotten
    /// once tried).
    static QCoro::Task<> enterChannel(std::shared_ptr<AreaBloc> bloc, QPointer<AreaJoinChannelCubit> join);
    [[nodiscard]] QString areaId() const { return m_areaId; }
    [[nodiscard]] AreaDetailPages *pages() const { return m_pages; }
    [[nodiscard]] AreaDetailPage *detailPage() const;
    [[nodiscard]] HolderAreaChatDriver *driver() const;

Q_SIGNALS:
    void areaEntered(const QString &areaId);

private:
    void enter(const QString &areaId);
    void followInvitations();
    SessionContext m_session;
    QPointer<NavBloc> m_nav;
    QPointer<MainBlocsProvider> m_tree;
    Invitations m_invitations;
    SendBarExtras m_extras;
    AreaSettingPages m_settingPages;
    QString m_areaId;
    std::shared_ptr<AreaBloc> m_bloc;
    std::shared_ptr<AreaMembersBloc> m_members;
    QPointer<QWidget> m_content;
    QPointer<AreaDetailPages> m_pages;
    QPointer<HolderAreaChatDriver> m_driver;
};

} // namespace zeph
