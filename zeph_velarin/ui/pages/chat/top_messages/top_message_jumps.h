#pragma once

namespace zeph {

class ChattingBloc;
class MessageList;
class TopMessageBloc;

/// Under ZEPH_DEV_ENABLED_SCROLL_TARGET_MESSAGE, each new jump request of the pinned holder for
/// the timeline's own conversation brings the message into view in `list` (or pages it in).
/// Lives as long as `list`.
void followTopMessageJumps(TopMessageBloc &bloc, MessageList &list, ChattingBloc &timeline);

} // namespace zeph
