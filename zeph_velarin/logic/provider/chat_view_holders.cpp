#include "logic/provider/chat_view_holders.h"

#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/provider/chat_bloc_provider.h"
#include "logic/provider/main_holder_slots.h"

namespace zeph {

ChattingHolder::ChattingHolder(QObject *parent, const QString &tag, const SessionContext &session)
    : MainHolder(parent)
    , m_bloc(new ChattingBloc(tag, session, this))
{
}

void ChattingHolder::start()
{
    m_bloc->add(ChattingInitial{});
}

void ChattingHolder::close()
{
    m_bloc->close();
}

SenderHolder::SenderHolder(QObject *parent, const SessionContext &session, std::shared_ptr<VideoFrameSource> frames)
    : MainHolder(parent)
    , m_bloc(new SenderBloc(session, this, {.frames = std::move(frames)}))
{
}

void SenderHolder::start()
{
    m_bloc->add(SenderInitial{});
}

void SenderHolder::close()
{
    m_bloc->close();
}

void fillChatHoldersSlot(MainHolderSlots &holderSlots, const SessionContext &session,
                         std::shared_ptr<VideoFrameSource> frames)
{
    holderSlots.chatHolders = [session, frames = std::move(frames)](QObject *parent, const QString &tag) {
        if (tag != ChatBlocProvider::kChatPageTag) {
            return std::array<MainHolder *, 3>{};
        }
        return std::array<MainHolder *, 3>{new ChattingHolder(parent, tag, session), new SenderHolder(parent, session, frames),
                                           new RichEditorHolder(parent, tag, session)};
    };
}

} // namespace zeph
