#include "logic/bloc/screen_share/screen_share_purchase_holder.h"

#include "data/data/session_context.h"
#include "logic/bloc/screen_share/screen_share_purchase_bloc.h"
#include "logic/bloc/user/current_user_source.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"

namespace zeph {

ScreenSharePurchaseHolder::ScreenSharePurchaseHolder(QObject *parent, ScreenSharePurchaseBloc *bloc, CurrentUserSource *user)
    : MainHolder(parent)
    , m_bloc(bloc)
    , m_user(user)
{
    m_bloc->setParent(this);
    if (user != nullptr && user->parent() == nullptr) {
        user->setParent(this);
    }
}

void ScreenSharePurchaseHolder::close()
{
    m_bloc->closeHolder();
}

ScreenSharePurchaseHolder *ScreenSharePurchaseHolder::of(MainBlocsProvider *provider)
{
    return provider != nullptr ? provider->holderAs<ScreenSharePurchaseHolder>(MainHolderRow::screenSharePurchase) : nullptr;
}

void ScreenSharePurchaseHolder::install(MainHolderSlots &holderSlots,
                                        const SessionContext &session, ScreenShareDataProvider &server, SettingsProvider &settings)
{
    holderSlots.fill(MainHolderRow::screenSharePurchase,
                                      [session, &server, &settings](QObject *parent, const QString &) -> MainHolder * {
                                          return new ScreenSharePurchaseHolder(
                                              parent, new ScreenSharePurchaseBloc(ScreenSharePurchaseBloc::partsOf(session, server)),
                                              new CurrentUserSource(settings));
                                      });
}

} // namespace zeph
