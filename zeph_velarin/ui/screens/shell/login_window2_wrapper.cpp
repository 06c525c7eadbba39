#include "ui/screens/shell/login_window2_wrapper.h"

#include "ui/routes/route_data_stream_builder.h"
#include "ui/screens/shell/login_window2.h"
#include "ui/screens/shell/shell_window_parts.h"

namespace zeph {

namespace {

using zeph::shell_window_parts::fill;

} // namespace

LoginWindow2Wrapper::LoginWindow2Wrapper(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LoginWindow2Wrapper"));
    fill(this, new RouteDataStreamBuilder(QStringLiteral("/login"), new LoginWindow2()));
}

} // namespace zeph
