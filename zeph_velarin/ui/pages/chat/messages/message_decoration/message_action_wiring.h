#pragma once

#include "ui/pages/chat/messages/message_decoration/message_actions.h"
#include "ui/pages/chat/messages/message_decoration/message_row_holders.h"

#include <memory>

namespace zeph {

class AreaBloc;
class ImRepository;

/// The menus' reach in an area channel: the area's privileges now, recall/delete left to the
/// timeline, replies and reports through the page's composer, and the holders of the page's
/// tree (pins, focus, mentions, reactions, channel invitations) read when an action runs, so a
/// lazy holder is made only when used. Hooks whose holder is missing do nothing; pins go to
/// `repository` while the tree has no pinned-message holder.
[[nodiscard]] std::shared_ptr<MessageActionHooks> areaMessageActionHooks(AreaBloc &area, const MessageRowHolders &holders,
                                                                         ImRepository &repository);

} // namespace zeph
