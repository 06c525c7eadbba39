#pragma once

#include <QList>
#include <QMetaObject>

#include <functional>

namespace zeph {

/// The stream subscriptions a state holder made, so that closing it cancels them all. A holder
/// subscribes in its own `registerEvents` and appends each subscription here; its close calls
/// `unregisterEvents`.
class BlocStreamMixin {
public:
    using Cancel = std::function<void()>;

    BlocStreamMixin() = default;
    BlocStreamMixin(const BlocStreamMixin &) = delete;
    BlocStreamMixin &operator=(const BlocStreamMixin &) = delete;

    void addSubscription(QMetaObject::Connection connection);
    /// A subscription that is not a Qt connection: `cancel` ends it (and may run again).
    void addSubscription(Cancel cancel);

    /// Cancels every subscription in the order they were added. The list is kept, so a second
    /// call cancels the same subscriptions again, which is harmless. Adding a subscription while
    /// the list is being walked throws std::logic_error.
    void unregisterEvents();

    [[nodiscard]] qsizetype subscriptionCount() const { return m_subscriptions.size(); }

private:
    QList<Cancel> m_subscriptions;
    bool m_walking = false;
};

/// State holders without events keep their subscriptions the same way.
using CubitStreamMixin = BlocStreamMixin;

} // namespace zeph
