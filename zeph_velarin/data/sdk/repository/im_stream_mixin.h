#pragma once

#include "data/sdk/im/engine_stream.h"

#include <QMetaObject>

#include <variant>
#include <vector>

namespace zeph {

/// The subscriptions a front end holds on engine and WebSocket streams, so that a new start-up
/// can cancel every one of them before subscribing again.
class ImStreamMixin {
public:
    void addSubscription(StreamSubscription subscription) { m_subscriptions.emplace_back(std::move(subscription)); }
    void addSubscription(QMetaObject::Connection connection) { m_subscriptions.emplace_back(std::move(connection)); }
    /// Cancels every subscription, in the order they were made.
    void cleanAllSubscriptions();
    [[nodiscard]] int activeSubscriptionCount() const;

private:
    std::vector<std::variant<StreamSubscription, QMetaObject::Connection>> m_subscriptions;
};

} // namespace zeph
