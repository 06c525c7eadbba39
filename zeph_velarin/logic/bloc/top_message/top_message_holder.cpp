#include "logic/bloc/top_message/top_message_holder.h"

#include "logic/bloc/top_message/top_message_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"

namespace zeph {

TopMessageHolder::TopMessageHolder(QObject *parent, TopMessageBloc *bloc)
    : MainHolder(parent)
    , m_bloc(bloc != nullptr ? bloc : new TopMessageBloc(this))
{
}

void TopMessageHolder::start()
{
    m_bloc->add(TopMessagesInitial{});
}

void TopMessageHolder::close()
{
    m_bloc->close();
}

TopMessageBloc *TopMessageHolder::of(MainBlocsProvider *provider)
{
    if (provider == nullptr) {
        return nullptr;
    }
    auto *holder = provider->holderAs<TopMessageHolder>(MainHolderRow::topMessage);
    return holder != nullptr ? &holder->bloc() : nullptr;
}

TopMessageBloc *TopMessageHolder::of(const QWidget *view)
{
    return of(MainBlocsProvider::maybeOf(view));
}

void TopMessageHolder::install()
{
    MainHolderSlots::installed().fill(MainHolderRow::topMessage,
                                      [](QObject *parent, const QString &) { return new TopMessageHolder(parent); });
}

} // namespace zeph
