#include "input_hook/testing/x_test_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace input_hook::testing {

XTestInput::XTestInput(const QString &displayName)
    : m_display(XOpenDisplay(displayName.toLocal8Bit().constData()))
{
}

XTestInput::~XTestInput()
{
    if (m_display != nullptr) {
        XCloseDisplay(m_display);
    }
}

void XTestInput::key(int linuxKey, bool press)
{
    if (m_display != nullptr) {
        XTestFakeKeyEvent(m_display, unsigned(linuxKey + 8), press ? True : False, CurrentTime);
        XSync(m_display, False);
    }
}

void XTestInput::button(int button, bool press)
{
    if (m_display != nullptr) {
        XTestFakeButtonEvent(m_display, unsigned(button), press ? True : False, CurrentTime);
        XSync(m_display, False);
    }
}

void XTestInput::moveTo(int x, int y)
{
    if (m_display != nullptr) {
        XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
        XSync(m_display, False);
    }
}

} // namespace input_hook::testing
