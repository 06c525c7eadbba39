#include "logic/bloc/top_message/top_message_holder.h"

#include "logic/bloc/top_message/top_message_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"

namespace zeph {

TopMessageHolder::TopMessageHolder(QObject *parent, ImRepository &repository)
    : MainHolder(parent)
    , m_bloc(new TopMessageBloc(repository, this))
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

void TopMessageHolder::install(MainHolderSlots &holderSlots, ImRepository &repository)
{
    holderSlots.fill(MainHolderRow::topMessage, [&repository](QObject *parent, const QString &) {
        return new TopMessageHolder(parent, repository);
    });
}

} // namespace zeph
