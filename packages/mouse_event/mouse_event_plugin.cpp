#include "mouse_event/mouse_event_plugin.h"

#include "input_hook/hook_channels.h"
#include "logging/logger.h"

#include <optional>

namespace mouse_event {

namespace {

constexpr int kFirstListen = 1;

struct PluginState {
    int listenCounter = kFirstListen;
    // The remembered cancel action: which channel and which of its listens.
    input_hook::EventChannel *channel = nullptr;
    std::optional<quint64> ticket;
};

PluginState &state()
{
    static PluginState plugin;
    return plugin;
}

const logging::Logger &log()
{
    static const logging::Logger logger(QStringLiteral("mouse_event"));
    return logger;
}

} // namespace

void MouseEventPlugin::startListening(Callback callback, ErrorCallback onError)
{
    listen(input_hook::HookChannels::mouseEvents(), std::move(callback), std::move(onError));
}

void MouseEventPlugin::listen(input_hook::EventChannel &channel, Callback callback, ErrorCallback onError)
{
    input_hook::ChannelSink sink;
    sink.onEvent = [callback = std::move(callback)](const QVariant &event) {
        const auto decoded = MouseEvent::fromList(event);
        if (decoded && callback) {
            callback(*decoded);
        }
    };
    sink.onError = [&channel, onError = std::move(onError)](const QString &message) {
        // Cancel-on-error ends this listen only; a stale ticket leaves a newer one alone.
        if (state().channel == &channel && state().ticket) {
            channel.cancel(*state().ticket);
        }
        if (onError) {
            onError(message);
        }
    };
    PluginState &plugin = state();
    plugin.channel = &channel;
    plugin.ticket = channel.listen(plugin.listenCounter++, std::move(sink));
    log().fine(QStringLiteral("mouse_event/event startListening"));
}

void MouseEventPlugin::cancelListening()
{
    PluginState &plugin = state();
    if (!plugin.ticket) {
        log().fine(QStringLiteral("mouse_event/event No Need"));
        return;
    }
    plugin.channel->cancel(*std::exchange(plugin.ticket, std::nullopt));
    plugin.channel = nullptr;
    log().fine(QStringLiteral("mouse_event/event canceled"));
}

bool MouseEventPlugin::isListening() { return state().ticket.has_value(); }

void MouseEventPlugin::resetForTest()
{
    PluginState &plugin = state();
    if (plugin.ticket) {
        plugin.channel->cancel(*plugin.ticket);
    }
    plugin = PluginState{};
}

} // namespace mouse_event
