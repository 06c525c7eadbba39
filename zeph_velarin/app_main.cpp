#include "app_main.h"

#include "ui/screens/root_window.h"

namespace zeph {

int appMain(const QStringList &arguments)
{
    Q_UNUSED(arguments);
    auto *window = new RootWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return 0;
}

} // namespace zeph
