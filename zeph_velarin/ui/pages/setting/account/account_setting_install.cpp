#include "ui/pages/setting/account/account_setting_install.h"

#include "data/data/session_context.h"
#include "data/data/user_data_provider.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/provider/chat_bloc_provider.h"
#include "logic/provider/main_blocs_provider.h"
#include "service/webview/web_view_service_v2.h"
#include "ui/pages/chat/send_bar/message_actions_mixin.h"
#include "ui/pages/setting/account/account_setting_page.h"
#include "ui/pages/setting/settings_shell_scope.h"
#include "ui/screens/main_window/main_window_page_view.h"

namespace zeph {

void installAccountSettingPage(MainWindowPages &pages, const ViewSources &views, AccountSecurityDialogs security,
                               std::function<void()> disableAccount, std::shared_ptr<MembershipDialog> membership)
{
    pages.settingRoutes.append(
        {routeOf(SelectSetting::account), [views, security, disableAccount, membership](MainBlocsProvider &tree) -> QWidget * {
             UserHolder *holder = UserHolder::of(&tree);
             if (holder == nullptr) {
                 return nullptr;
             }
             ShowVipDialog showVipDialog;
             if (membership) {
                 showVipDialog = [membership, scope = QPointer<MainBlocsProvider>(&tree)](QWidget *context) {
                     auto offering = membership->showVipDialog(context, scope.data()); // started, not awaited
                     Q_UNUSED(offering);
                 };
             }
             AccountSettingActions::Services services{.user = &holder->bloc(),
                                                      .identity = &tree.session().identity(),
                                                      .users = &tree.session().users(),
                                                      .showVipDialog = showVipDialog ? showVipDialog : noVipDialog(),
                                                      .disableAccount = disableAccount,
                                                      .security = security};
             // The page's dialogs share the SMS holder above it.
             return new SmsBlocProvider(
                 tree.holderSlots().sms, new AccountSettingPage(holder->bloc(), views, std::move(services), [] { WebViewServiceV2::instance().close(); }));
         }});
}

} // namespace zeph
