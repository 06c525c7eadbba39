#include "data/data/provider_session.h"

#include "data/data/account/settings_provider.h"
#include "data/data/area/invitation_channel_provider.h"
#include "data/data/area_voice_member_data_provider.h"
#include "data/data/chat/last_edit_data_provider.h"
#include "service/account/auth_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/last_text_channel_provider.h"
#include "data/data/user_voice_provider.h"
#include "service/store/store_service.h"

namespace zeph {

namespace {
void run(const std::function<void()> &step)
{
    if (step) {
        step();
    }
}
} // namespace

void ProviderSession::signIn(const QString &uid, const QString &signature, const ProviderSessionHooks &hooks)
{
    AuthDataProvider::instance().setup(uid, signature);
    // A save still waiting belongs to the former user's map; it must not reach this folder.
    UserVoiceProvider::instance().cancelPendingSave();
    StoreService::instance().login(uid);
    run(hooks.loadWindowSettings);
    static_cast<void>(AreaVoiceMemberDataProvider::instance());
    ChannelDataProvider::instance().clear();
    run(hooks.clearTextDrafts);
    // The previous user's drafts and send times are not this user's.
    LastEditDataProvider::instance().clear();
    LastSendTimestampDataProvider::instance().clear();
    LastTextChannelProvider::clear();
    static_cast<void>(UserVoiceProvider::instance().init());
    run(hooks.afterProviders);
}

void ProviderSession::signOut(SignOutReason reason, const ProviderSessionHooks &hooks)
{
    UserVoiceProvider::instance().flushPendingSave();
    StoreService::instance().logout();
    run(hooks.rtcLogout);
    AuthDataProvider::instance().clear();
    if (reason == SignOutReason::byChoice) {
        run(hooks.resetOnChosenSignOut);
        resetAccountState();
    }
}

void ProviderSession::resetAccountState()
{
    InvitationChannelProvider::instance().clearCache();
    SettingsProvider::instance().init();
}

} // namespace zeph
