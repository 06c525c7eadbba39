#include "ui/screens/shell/pending_window.h"

#include "logic/bloc/updater/updater_bloc.h"
#include "ui/pages/pending/pending_switcher.h"
#include "ui/routes/route_data_stream_builder.h"
#include "ui/screens/shell/shell_background.h"
#include "ui/screens/shell/shell_window_parts.h"

namespace zeph {

namespace {

using zeph::shell_window_parts::fill;

} // namespace

PendingWindow::PendingWindow(const ShellContext &context, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PendingWindow"));
    PendingActions actions;
    actions.go = context.go;
    auto updater = context.updater;
    actions.startUpdate = [updater](const QString &url, const QString &sha256) {
        if (UpdaterBloc *bloc = updater ? updater() : nullptr) {
            bloc->add(UpdaterStartUpdate{url, sha256});
        }
    };
    m_provider = new PendingProvider(std::move(actions));
    fill(this, new RouteDataStreamBuilder(QStringLiteral("/pending"), new ShellBackground(m_provider)));
}

} // namespace zeph
