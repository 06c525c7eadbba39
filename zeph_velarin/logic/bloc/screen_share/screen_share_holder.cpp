#include "logic/bloc/screen_share/screen_share_holder.h"

#include "data/data/session_context.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"

namespace zeph {

ScreenShareHolder::ScreenShareHolder(QObject *parent, ScreenShareBloc *bloc)
    : MainHolder(parent)
    , m_bloc(bloc)
{
    m_bloc->setParent(this);
}

void ScreenShareHolder::start()
{
    m_bloc->add(ScreenShareInit{});
}

void ScreenShareHolder::close()
{
    m_bloc->closeHolder();
}

ScreenShareBloc *ScreenShareHolder::of(MainBlocsProvider *provider)
{
    if (provider == nullptr) {
        return nullptr;
    }
    auto *holder = provider->holderAs<ScreenShareHolder>(MainHolderRow::screenShare);
    return holder != nullptr ? &holder->bloc() : nullptr;
}

void ScreenShareHolder::install(MainHolderSlots &holderSlots,
                                const SessionContext &session, ScreenShareService &share, ScreenShareDataProvider &server)
{
    holderSlots.fill(MainHolderRow::screenShare, [session, &share, &server](QObject *parent, const QString &) -> MainHolder * {
        return new ScreenShareHolder(parent, new ScreenShareBloc(ScreenShareBloc::partsOf(session, share, server)));
    });
}

} // namespace zeph
