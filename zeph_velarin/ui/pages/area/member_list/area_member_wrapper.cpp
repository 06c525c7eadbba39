#include "ui/pages/area/member_list/area_member_wrapper.h"
#include "ui/widgets/user/application_view_sources.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/cubit/member_panel/member_panel_flag.h"
#include "logic/provider/main_blocs_provider.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/area/member_list/area_member_search_provider.h"
#include "ui/pages/area/menus/area_menus.h"
#include "ui/widgets/fade/fade_in_out.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "ui/widgets/user/user_source.h"

#include <QVBoxLayout>

namespace zeph {

AreaMemberWrapper::AreaMemberWrapper(AreaMembersBloc &members, AreaBloc &area, MemberPanelFlag &flag,
                                     MainBlocsProvider *tree, QWidget *parent)
    : QWidget(parent)
    , m_area(&area)
{
    setObjectName(QStringLiteral("areaMemberWrapper"));
    setFixedWidth(kWidth);
    m_cards = new UserCardPresenter(this, currentViewSources());
    OnlineMemberActions actions;
    actions.openCard = [this](QPointF windowPos, const Member &member) {
        if (!m_area) {
            return;
        }
        if (m_area->session().identity().isCurrentUid(member.person)) {
            m_cards->showSelfUserCard(windowPos);
        } else {
            m_cards->showCard(windowPos, member.person);
        }
    };
    QPointer<MainBlocsProvider> treeGuard(tree);
    actions.openMenu = [this, treeGuard](QPoint globalPos, const Member &member, const User &user) {
        if (!m_area) {
            return;
        }
        auto showing = AreaMenus::of(this, m_area, treeGuard.data())->showAvatarMenu(globalPos, user, member.level, false);
    };
    m_provider = new AreaMemberSearchProvider(members, area, std::move(actions));
    m_fade = new FadeInOut(m_provider, flag.shown(), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_fade);
    // Hidden, the panel lets clicks through to the chat header below it.
    setAttribute(Qt::WA_TransparentForMouseEvents, !flag.shown());
    connect(&flag, &MemberPanelFlag::shownChanged, this, [this](bool shown) {
        if (shown) {
            setAttribute(Qt::WA_TransparentForMouseEvents, false);
        }
        m_fade->setShown(shown);
    });
    connect(m_fade, &FadeInOut::settled, this, [this](bool shown) { setAttribute(Qt::WA_TransparentForMouseEvents, !shown); });
}

} // namespace zeph
