#include "ui/screens/shell/on_board_window.h"

#include "ui/routes/route_data_stream_builder.h"
#include "ui/screens/shell/on_board_wrapper.h"
#include "ui/screens/shell/shell_window_parts.h"

namespace zeph {

namespace {

using zeph::shell_window_parts::fill;

} // namespace

OnBoardWindow::OnBoardWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OnBoardWindow"));
    fill(this, new RouteDataStreamBuilder(QStringLiteral("/userOnboard"), new OnBoardWrapper()));
}

} // namespace zeph
