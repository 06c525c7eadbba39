#include "logic/bloc/sms/sms_holder.h"

#include "data/data/session_context.h"
#include "logic/provider/chat_bloc_provider.h"
#include "logic/provider/main_holder_slots.h"

namespace zeph {

SmsHolder::SmsHolder(AuthDataProvider &identity, QObject *parent)
    : MainHolder(parent)
    , m_bloc(new SmsBloc(identity, {}, this))
{
}

void SmsHolder::start()
{
    m_bloc->add(SmsInitialization{});
}

void SmsHolder::close()
{
    m_bloc->close();
}

SmsBloc *SmsHolder::of(const QWidget *view)
{
    SmsBlocProvider *provider = SmsBlocProvider::of(view);
    auto *holder = provider != nullptr ? qobject_cast<SmsHolder *>(provider->smsBloc()) : nullptr;
    return holder != nullptr && !holder->bloc().isClosed() ? &holder->bloc() : nullptr;
}

void fillSmsSlot(MainHolderSlots &holderSlots, const SessionContext &session)
{
    holderSlots.sms = [identity = &session.identity()](QObject *parent, const QString &) -> MainHolder * {
        return new SmsHolder(*identity, parent);
    };
}

} // namespace zeph
