#include "ui/screens/shell/main_window_metal_wrapper.h"

#include "ui/routes/route_data_stream_builder.h"
#include "ui/screens/shell/main_window_metal.h"
#include "ui/screens/shell/shell_window_parts.h"

namespace zeph {

namespace {

using zeph::shell_window_parts::fill;

} // namespace

MainWindowMetalWrapper::MainWindowMetalWrapper(const QString &title, const QString &initArea, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_initArea(initArea)
{
    setObjectName(QStringLiteral("MainWindowMetalWrapper"));
    fill(this, new RouteDataStreamBuilder(QStringLiteral("/"), new MainWindowMetal(initArea)));
}

} // namespace zeph
