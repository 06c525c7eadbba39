#pragma once

#include <QPointer>

namespace zeph {

class AreaBloc;
class MainBlocsProvider;
class SenderBloc;

/// The holders above a timeline's page that its rows reach, handed over by the page that builds
/// the list: rows never look them up. Any may be null; what needs it stays inert.
struct MessageRowHolders {
    /// The main window's holder tree: reactions, mentions, pins, focus, navigation and channel
    /// invitations, read from it when an action runs (its lazy rows are made on first use).
    QPointer<MainBlocsProvider> tree;
    /// The page's composer: replies, the signed-in uid, the welcome block's chat-bot card.
    QPointer<SenderBloc> sender;
    /// The area the page shows (the welcome block of its first message).
    QPointer<AreaBloc> area;
};

} // namespace zeph
