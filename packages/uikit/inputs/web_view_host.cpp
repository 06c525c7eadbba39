#include "uikit/inputs/web_view_host.h"

namespace ui {

int WebViewHost::addOnUrlRequestCallback(UrlCallback callback)
{
    const int id = m_nextId++;
    m_callbacks.emplace(id, std::move(callback));
    return id;
}

void WebViewHost::removeOnUrlRequestCallback(int id)
{
    m_callbacks.erase(id);
}

void WebViewHost::deliverUrl(RunnerId runner, const QUrl &address)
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
