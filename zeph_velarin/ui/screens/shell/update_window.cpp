#include "ui/screens/shell/update_window.h"

#include "logic/bloc/updater/updater_bloc.h"
#include "ui/pages/update/downloading.h"
#include "ui/routes/app_shell_hooks.h"
#include "ui/routes/route_data_stream_builder.h"
#include "ui/screens/shell/shell_background.h"
#include "ui/screens/shell/shell_window_parts.h"

namespace zeph {

namespace {

using zeph::shell_window_parts::fill;
using zeph::shell_window_parts::applyFormBeforeFirstDraw;

} // namespace

UpdateWindow::UpdateWindow(UpdaterBloc *updater, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UpdateWindow"));
    fill(this, new RouteDataStreamBuilder(QStringLiteral("/update"), new ShellBackground(new Downloading(updater))));
    applyFormBeforeFirstDraw(WindowForm::login);
}

} // namespace zeph
