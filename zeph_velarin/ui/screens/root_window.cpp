#include "ui/screens/root_window.h"

namespace zeph {

namespace {
constexpr QSize kInitialSize(630, 380);
} // namespace

RootWindow::RootWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("wendro"));
    resize(kInitialSize);
}

} // namespace zeph
