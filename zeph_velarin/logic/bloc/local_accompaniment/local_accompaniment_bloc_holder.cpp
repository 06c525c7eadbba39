#include "logic/bloc/local_accompaniment/local_accompaniment_bloc_holder.h"

#include "logic/provider/main_holder_slots.h"

namespace zeph {

LocalAccompanimentBlocHolder::LocalAccompanimentBlocHolder(QObject *parent, LocalAccompanimentBloc::Services services)
    : LocalAccompanimentHolder(parent)
    , m_bloc(new LocalAccompanimentBloc(std::move(services), this))
{
}

void LocalAccompanimentBlocHolder::start() { m_bloc->add(LocalAccompanimentInit{}); }

void LocalAccompanimentBlocHolder::close() { m_bloc->close(); }

void LocalAccompanimentBlocHolder::stopSystemAudioLoopback()
{
    if (!m_bloc->isClosed()) {
        m_bloc->add(LocalAccompanimentStopSystemAudioLoopback{});
    }
}

LocalAccompanimentBloc *localAccompanimentBlocOf(LocalAccompanimentHolder *holder)
{
    auto *full = qobject_cast<LocalAccompanimentBlocHolder *>(holder);
    return full != nullptr ? full->bloc() : nullptr;
}

void fillLocalAccompanimentSlot(MainHolderSlots &holderSlots)
{
    holderSlots.fill(MainHolderRow::localAccompaniment, [](QObject *parent, const QString &) -> MainHolder * {
        return new LocalAccompanimentBlocHolder(parent);
    });
}

} // namespace zeph
