#include "ui/inputs/web_view_service_v2.h"

namespace ui {

int WebViewServiceV2::addOnUrlRequestCallback(UrlCallback callback)
{
    const int id = m_nextId++;
    m_callbacks.emplace(id, std::move(callback));
    return id;
}

void WebViewServiceV2::removeOnUrlRequestCallback(int id)
{
    m_callbacks.erase(id);
}

void WebViewServiceV2::deliverUrl(RunnerId runner, const QUrl &address)
{
    // A callback may close the runner (dropping every callback) while we iterate: walk a copy.
    const auto callbacks = m_callbacks;
    for (const auto &[id, callback] : callbacks) {
        if (m_callbacks.count(id) != 0) {
            callback(runner, address);
        }
    }
}

} // namespace ui
