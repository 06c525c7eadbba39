#pragma once

#include "ui/pages/chat/messages/message_decoration/message_actions.h"

#include <memory>

class QWidget;

namespace zeph {

class AreaBloc;
class ImRepository;

/// The menus' reach in an area channel: the area's privileges now, recall/delete left to the
/// timeline, and the holders above the page (the send bar's, the focus holder, channel
/// invitations) looked up in `page`'s window when an action runs, so a holder placed later is
/// found. Hooks whose holder is missing do nothing; pins go to `repository` while the tree has
/// no pinned-message holder.
[[nodiscard]] std::shared_ptr<MessageActionHooks> areaMessageActionHooks(AreaBloc &area, QWidget *page,
                                                                         ImRepository &repository);

} // namespace zeph
