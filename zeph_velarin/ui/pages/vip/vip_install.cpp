#include "ui/pages/vip/vip_install.h"

#include "data/data/session_context.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "ui/pages/setting/settings_shell_scope.h"
#include "ui/pages/vip/vip_dialog.h"
#include "ui/pages/vip/vip_setting_page.h"
#include "ui/screens/main_window/main_window_page_view.h"
#include "ui/widgets/user/view_sources.h"

namespace zeph {

std::shared_ptr<MembershipDialog> makeMembershipDialog(const SessionContext &session, SettingsProvider &settings,
                                                       const ViewSources &views)
{
    VipBloc::Parts parts;
    parts.identity = &session.identity();
    parts.repository = &session.repository();
    parts.settings = &settings;
    return std::make_shared<VipDialogPresenter>(parts, views.images, views.users);
}

void installMembership(MainWindowPages &pages, const ViewSources &views, std::shared_ptr<MembershipDialog> membership)
{
    pages.settingRoutes.append({routeOf(SelectSetting::vip), [views, membership](MainBlocsProvider &tree) -> QWidget * {
                                                           UserHolder *holder = UserHolder::of(&tree);
                                                           if (holder == nullptr) {
                                                               return nullptr;
                                                           }
                                                           return new VipSettingPage(holder->bloc(), [membership, scope = QPointer<MainBlocsProvider>(&tree)](QWidget *context) {
                                                               auto offering = membership->showVipDialog(context, scope.data()); // started, not awaited
                                                               Q_UNUSED(offering);
                                                           }, views.images, views.users);
                                                       }});
}

} // namespace zeph
