#include "ui/screens/shell/shell_screens.h"

#include "ui/screens/shell/login_window2_wrapper.h"
#include "ui/screens/shell/main_window_metal_wrapper.h"
#include "ui/screens/shell/on_board_window.h"
#include "ui/screens/shell/pending_window.h"
#include "ui/screens/shell/update_window.h"

namespace zeph {

QWidget *buildShellPage(const QString &path, const QUrlQuery &query, const ShellContext &context)
{
    if (path == QLatin1String("/")) {
        return new MainWindowMetalWrapper(QStringLiteral("Wendro"), query.queryItemValue(QStringLiteral("initArea"), QUrl::FullyDecoded));
    }
    if (path == QLatin1String("/userOnboard")) {
        return new OnBoardWindow();
    }
    if (path == QLatin1String("/login")) {
        return new LoginWindow2Wrapper();
    }
    if (path == QLatin1String("/pending")) {
        return new PendingWindow(context);
    }
    if (path == QLatin1String("/update")) {
        return new UpdateWindow(context.updater ? context.updater() : nullptr);
    }
    return nullptr;
}

} // namespace zeph
