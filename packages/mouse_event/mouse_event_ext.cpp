#include "mouse_event/mouse_event_ext.h"

namespace mouse_event {

bool MouseEventExt::isLeftButton(const MouseEvent &event)
{
    return event.mouseMsg == MouseEventMsg::WM_LBUTTONDOWN || event.mouseMsg == MouseEventMsg::WM_LBUTTONUP;
}

bool MouseEventExt::isMiddleButton(const MouseEvent &event)
{
    return event.mouseMsg == MouseEventMsg::WM_MBUTTONDOWN || event.mouseMsg == MouseEventMsg::WM_MBUTTONUP;
}

bool MouseEventExt::isRightButton(const MouseEvent &event)
{
    return event.mouseMsg == MouseEventMsg::WM_RBUTTONDOWN || event.mouseMsg == MouseEventMsg::WM_RBUTTONUP;
}

bool MouseEventExt::isExtraButton(const MouseEvent &event)
{
    return event.mouseMsg == MouseEventMsg::WM_XBUTTONDOWN || event.mouseMsg == MouseEventMsg::WM_XBUTTONUP;
}

int MouseEventExt::xButtonOffset(const MouseEvent &event)
{
    switch (event.mouseData) {
    case 0x10000: return kFirstExtraButton;
    case 0x20000: return kSecondExtraButton;
    default: return kNotAButton;
    }
}

int MouseEventExt::keyCode(const MouseEvent &event)
{
    if (isLeftButton(event)) {
        return kLeftButton;
    }
    if (isMiddleButton(event)) {
        return kMiddleButton;
    }
    if (isRightButton(event)) {
        return kRightButton;
    }
    if (isExtraButton(event)) {
        return xButtonOffset(event);
    }
    return kNotAButton;
}

bool MouseEventExt::isSupport(const MouseEvent &event)
{
    return event.mouseMsg != MouseEventMsg::WM_MOUSEMOVE && keyCode(event) < kNotAButton;
}

bool MouseEventExt::isKeyDown(const MouseEvent &event)
{
    switch (event.mouseMsg) {
    case MouseEventMsg::WM_LBUTTONDOWN:
    case MouseEventMsg::WM_MBUTTONDOWN:
    case MouseEventMsg::WM_RBUTTONDOWN:
    case MouseEventMsg::WM_XBUTTONDOWN: return true;
    default: return false;
    }
}

bool MouseEventExt::isKeyUp(const MouseEvent &event)
{
    switch (event.mouseMsg) {
    case MouseEventMsg::WM_LBUTTONUP:
    case MouseEventMsg::WM_MBUTTONUP:
    case MouseEventMsg::WM_RBUTTONUP:
    case MouseEventMsg::WM_XBUTTONUP: return true;
    default: return false;
    }
}

} // namespace mouse_event
