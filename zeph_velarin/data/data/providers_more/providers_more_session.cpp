#include "data/data/providers_more/providers_more_session.h"

#include "data/data/providers_more/invitation_channel_provider.h"
#include "data/data/providers_more/last_edit_data_provider.h"
#include "data/data/account/settings_provider.h"

namespace zeph::providers_more {

void clearTextDrafts()
{
    LastEditDataProvider::instance().clear();
    LastSendTimestampDataProvider::instance().clear();
}

void resetOnChosenSignOut()
{
    InvitationChannelProvider::instance().clearCache();
    SettingsProvider::instance().init();
}

ProviderSessionHooks withProviderHooks(ProviderSessionHooks hooks)
{
    const auto chain = [](std::function<void()> first, void (*then)()) {
        return [first = std::move(first), then] {
            if (first) {
                first();
            }
            then();
        };
    };
    hooks.clearTextDrafts = chain(std::move(hooks.clearTextDrafts), &clearTextDrafts);
    hooks.resetOnChosenSignOut = chain(std::move(hooks.resetOnChosenSignOut), &resetOnChosenSignOut);
    return hooks;
}

} // namespace zeph::providers_more
