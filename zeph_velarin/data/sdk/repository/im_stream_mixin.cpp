#include "data/sdk/repository/im_stream_mixin.h"

#include <QObject>

namespace zeph {

void ImStreamMixin::cleanAllSubscriptions()
{
    for (auto &subscription : m_subscriptions) {
        if (auto *stream = std::get_if<StreamSubscription>(&subscription)) {
            stream->cancel();
        } else {
            QObject::disconnect(std::get<QMetaObject::Connection>(subscription));
        }
    }
    // Cancelled entries are inert; dropping them keeps repeated sign-ins from growing the list.
    m_subscriptions.clear();
}

int ImStreamMixin::activeSubscriptionCount() const
{
    int count = 0;
    for (const auto &subscription : m_subscriptions) {
        if (const auto *stream = std::get_if<StreamSubscription>(&subscription)) {
            count += stream->isActive() ? 1 : 0;
        } else {
            count += bool(std::get<QMetaObject::Connection>(subscription)) ? 1 : 0;
        }
    }
    return count;
}

} // namespace zeph
