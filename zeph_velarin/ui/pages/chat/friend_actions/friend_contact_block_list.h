#pragma once

#include "ui/pages/chat/friend_actions/friend_list_actions.h"
#include "ui/pages/chat/send_bar/bars/blocked_send_bar.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace zeph {

/// The blocked bar's "移出黑名单": the friend actions' confirmed unblock, asked over the widget
/// this is parented to. The holders are those given, else those of the main window's tree above
/// that widget, looked up at the tap (the bar is made before it is placed). A tap while the
/// question is open is ignored.
class FriendContactBlockList final : public QObject, public ContactBlockList {
    Q_OBJECT
public:
    explicit FriendContactBlockList(QObject *parent = nullptr,
                                    std::optional<FriendListActions::Holders> holders = std::nullopt);
    void removeFromBlockList(const QString &uid) override;
    [[nodiscard]] bool isAsking() const { return m_asking; }

    /// A blocked bar for `uid` that owns its block list.
    [[nodiscard]] static BlockedSendBar *makeBar(const QString &uid,
                                                 std::optional<FriendListActions::Holders> holders = std::nullopt);

private:
    QCoro::Task<> unblock(QString uid);

    std::optional<FriendListActions::Holders> m_holders;
    QPointer<FriendListActions> m_actions;
    bool m_asking = false;
};

} // namespace zeph
