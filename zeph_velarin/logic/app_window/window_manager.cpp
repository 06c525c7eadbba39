#include "logic/app_window/window_manager.h"

namespace zeph {

QString windowEventName(WindowEvent event)
{
    switch (event) {
    case WindowEvent::focus: return QStringLiteral("focus");
    case WindowEvent::blur: return QStringLiteral("blur");
    case WindowEvent::maximize: return QStringLiteral("maximize");
    case WindowEvent::unmaximize: return QStringLiteral("unmaximize");
    case WindowEvent::minimize: return QStringLiteral("minimize");
    case WindowEvent::restore: return QStringLiteral("restore");
    case WindowEvent::resize: return QStringLiteral("resize");
    case WindowEvent::resized: return QStringLiteral("resized");
    case WindowEvent::move: return QStringLiteral("move");
    case WindowEvent::moved: return QStringLiteral("moved");
    case WindowEvent::enterFullScreen: return QStringLiteral("enter-full-screen");
    case WindowEvent::leaveFullScreen: return QStringLiteral("leave-full-screen");
    case WindowEvent::docked: return QStringLiteral("docked");
    case WindowEvent::undocked: return QStringLiteral("undocked");
    case WindowEvent::close: return QStringLiteral("close");
    }
    return {};
}

} // namespace zeph
