#include "logic/mixin/bloc_stream_mixin.h"

#include <QObject>

#include <stdexcept>

namespace zeph {

void BlocStreamMixin::addSubscription(QMetaObject::Connection connection)
{
    addSubscription([connection] { QObject::disconnect(connection); });
}

void BlocStreamMixin::addSubscription(Cancel cancel)
{
    if (m_walking) {
        throw std::logic_error("subscription added while the subscriptions are being cancelled");
    }
    m_subscriptions.append(std::move(cancel));
}

void BlocStreamMixin::unregisterEvents()
{
    m_walking = true;
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_walking};
    for (const Cancel &cancel : std::as_const(m_subscriptions)) {
        if (cancel) {
            cancel();
        }
    }
}

} // namespace zeph
