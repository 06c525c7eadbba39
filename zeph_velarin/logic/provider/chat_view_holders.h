#pragma once

#include "data/data/session_context.h"
#include "logic/provider/main_holder.h"
#include "logic/provider/rich_editor_holder.h"

#include <memory>

namespace zeph {

class MainHolderSlots;
class ChattingBloc;
class SenderBloc;
class VideoFrameSource;

/// The chat page's timeline holder, as a row of its `ChatBlocProvider`.
class ChattingHolder final : public MainHolder {
    Q_OBJECT
public:
    ChattingHolder(QObject *parent, const QString &tag, const SessionContext &session);
    [[nodiscard]] ChattingBloc &bloc() const { return *m_bloc; }
    void start() override;
    void close() override;

private:
    ChattingBloc *m_bloc;
};

/// The chat page's composer holder (what is sent, to whom).
class SenderHolder final : public MainHolder {
    Q_OBJECT
public:
    /// `frames`: where the composer takes a video's first frame from (null: no video is sent).
    SenderHolder(QObject *parent, const SessionContext &session, std::shared_ptr<VideoFrameSource> frames);
    [[nodiscard]] SenderBloc &bloc() const { return *m_bloc; }
    void start() override;
    void close() override;

private:
    SenderBloc *m_bloc;
};


/// Fills the chat holders' slot on `session`; the composer takes video frames from `frames`. Only the direct-chat page ("chat_page") gets
/// holders from it: an area page builds its own timeline and composer when it enters an area.
void fillChatHoldersSlot(MainHolderSlots &holderSlots, const SessionContext &session,
                         std::shared_ptr<VideoFrameSource> frames);

} // namespace zeph
