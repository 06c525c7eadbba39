#include "logic/app_window/recording_window_manager.h"

namespace zeph {

namespace {

QString text(QSizeF size)
{
    return QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
}

QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QStringList RecordingWindowManager::callsStartingWith(const QStringList &prefixes) const
{
    QStringList found;
    for (const QString &call : calls) {
        for (const QString &prefix : prefixes) {
            if (call.startsWith(prefix)) {
                found << call;
                break;
            }
        }
    }
    return found;
}

void RecordingWindowManager::waitUntilReadyToShow(const ReadyToShowOptions &options, std::function<void()> onReady)
{
    calls << QStringLiteral("waitUntilReadyToShow %1 center:%2 skipTaskbar:%3")
                 .arg(text(options.size), flag(options.center), flag(options.skipTaskbar));
    windowSize = options.size;
    if (onReady) {
        onReady();
    }
}

void RecordingWindowManager::show()
{
    calls << QStringLiteral("show");
    visible = true;
    minimized = false;
}

void RecordingWindowManager::hide()
{
    calls << QStringLiteral("hide");
    visible = false;
}

void RecordingWindowManager::minimize()
{
    calls << QStringLiteral("minimize");
    minimized = true;
}

void RecordingWindowManager::maximize()
{
    calls << QStringLiteral("maximize");
    maximized = maximizable;
}

void RecordingWindowManager::unmaximize()
{
    calls << QStringLiteral("unmaximize");
    maximized = false;
}

void RecordingWindowManager::restore()
{
    calls << QStringLiteral("restore");
    minimized = false;
    visible = true;
}

void RecordingWindowManager::setSize(QSizeF size, bool animate)
{
    calls << QStringLiteral("setSize ") + text(size) + (animate ? QStringLiteral(" animate") : QString());
    windowSize = size;
}

void RecordingWindowManager::setMinimumSize(QSizeF size)
{
    calls << QStringLiteral("setMinimumSize ") + text(size);
}

void RecordingWindowManager::setMaximumSize(QSizeF size)
{
    calls << QStringLiteral("setMaximumSize ") + text(size);
}

void RecordingWindowManager::setResizable(bool on)
{
    calls << QStringLiteral("setResizable ") + flag(on);
    resizable = on;
}

void RecordingWindowManager::setMaximizable(bool on)
{
    calls << QStringLiteral("setMaximizable ") + flag(on);
    maximizable = on;
}

void RecordingWindowManager::setSkipTaskbar(bool on)
{
    calls << QStringLiteral("setSkipTaskbar ") + flag(on);
    skipTaskbar = on;
}

void RecordingWindowManager::setAlwaysOnTop(bool on)
{
    calls << QStringLiteral("setAlwaysOnTop ") + flag(on);
    alwaysOnTop = on;
}

void RecordingWindowManager::setBounds(QRectF bounds, bool animate)
{
    calls << QStringLiteral("setBounds %1,%2 %3").arg(bounds.x()).arg(bounds.y()).arg(text(bounds.size())) +
                 (animate ? QStringLiteral(" animate") : QString());
    windowPosition = bounds.topLeft();
    windowSize = bounds.size();
}

void RecordingWindowManager::setPosition(QPointF position)
{
    calls << QStringLiteral("setPosition %1,%2").arg(position.x()).arg(position.y());
    windowPosition = position;
}

void RecordingWindowManager::setAsFrameless()
{
    calls << QStringLiteral("setAsFrameless");
    frameless = true;
}

void RecordingWindowManager::setTitle(const QString &value)
{
    calls << QStringLiteral("setTitle ") + value;
    title = value;
}

void RecordingWindowManager::setTitleBarStyle(TitleBarStyle style, bool windowButtonVisible)
{
    calls << QStringLiteral("setTitleBarStyle %1 buttons:%2")
                 .arg(style == TitleBarStyle::hidden ? QStringLiteral("hidden") : QStringLiteral("normal"),
                      flag(windowButtonVisible));
}

void RecordingWindowManager::setFullScreen(bool on)
{
    calls << QStringLiteral("setFullScreen ") + flag(on);
    fullScreen = on;
}

void RecordingWindowManager::setPreventClose(bool on)
{
    calls << QStringLiteral("setPreventClose ") + flag(on);
    preventClose = on;
}

void RecordingWindowManager::close()
{
    calls << QStringLiteral("close");
    visible = false;
}

bool RecordingWindowManager::startDragging()
{
    calls << QStringLiteral("startDragging");
    return dragSupported;
}

void RecordingWindowManager::startResizing(Qt::Edges edges)
{
    calls << QStringLiteral("startResizing %1").arg(int(edges));
}

} // namespace zeph
