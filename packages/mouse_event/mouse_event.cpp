#include "mouse_event/mouse_event.h"

#include "input_hook/integer_list.h"

namespace mouse_event {

namespace {

constexpr int kMouseEventItems = 7;

MouseEventMsg messageOf(int code)
{
    switch (code) {
    case 0: return MouseEventMsg::WM_MOUSEMOVE;
    case 10: return MouseEventMsg::WM_LBUTTONDOWN;
    case 11: return MouseEventMsg::WM_LBUTTONUP;
    case 20: return MouseEventMsg::WM_MBUTTONDOWN;
    case 21: return MouseEventMsg::WM_MBUTTONUP;
    case 30: return MouseEventMsg::WM_RBUTTONDOWN;
    case 31: return MouseEventMsg::WM_RBUTTONUP;
    case 41: return MouseEventMsg::WM_MOUSEWHEEL;
    case 50: return MouseEventMsg::WM_XBUTTONDOWN;
    case 51: return MouseEventMsg::WM_XBUTTONUP;
    default: return MouseEventMsg::WM_UNKNOWN;
    }
}

} // namespace

std::optional<MouseEvent> MouseEvent::fromList(const QVariant &event)
{
    const auto items = input_hook::integerList(event, kMouseEventItems);
    if (!items) {
        return std::nullopt;
    }
    return MouseEvent{messageOf(items->at(0)), items->at(1), items->at(5), items->at(6)};
}

} // namespace mouse_event
