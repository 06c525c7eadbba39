#include "input_hook/hook_channels.h"

#include "input_hook/x11_input_hook.h"

#include <memory>

namespace input_hook {

namespace {

struct Installed {
    EventChannel *keyboardEvents = nullptr;
    EventChannel *mouseEvents = nullptr;
    MethodChannel *keyboardMethods = nullptr;
};

Installed &installed()
{
    static Installed channels;
    return channels;
}

X11InputHook &x11Hook()
{
    static const auto hook = std::make_unique<X11InputHook>();
    return *hook;
}

} // namespace

EventChannel &HookChannels::keyboardEvents()
{
    return installed().keyboardEvents != nullptr ? *installed().keyboardEvents : x11Hook().keyboardEvents();
}

EventChannel &HookChannels::mouseEvents()
{
    return installed().mouseEvents != nullptr ? *installed().mouseEvents : x11Hook().mouseEvents();
}

MethodChannel &HookChannels::keyboardMethods()
{
    return installed().keyboardMethods != nullptr ? *installed().keyboardMethods : x11Hook().keyboardMethods();
}

void HookChannels::install(EventChannel *keyboardEvents, EventChannel *mouseEvents, MethodChannel *keyboardMethods)
{
    installed() = {keyboardEvents, mouseEvents, keyboardMethods};
}

} // namespace input_hook
