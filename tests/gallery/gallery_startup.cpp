#include "gallery_startup.h"

#include "gallery_sheet.h"

#include "logic/bloc/updater/updater_bloc.h"
#include "logic/bloc/version/version_bloc.h"
#include "ui/pages/pending/check_update_view.h"
#include "ui/pages/update/downloading.h"
#include "ui/screens/shell/shell_background.h"

namespace gallery {

namespace {

QWidget *pending(zeph::VersionStatus status, const QString &hint)
{
    auto *view = new zeph::CheckUpdateView(nullptr);
    zeph::VersionState state;
    state.status = status;
    state.version = QStringLiteral("1.1.7");
    state.commit = QStringLiteral("abcdef12");
    state.errorHint = hint;
    view->display(state);
    auto *screen = new zeph::ShellBackground(view);
    screen->setFixedSize(zeph::ShellBackground::kSize);
    return screen;
}

QWidget *update(double progress, bool indeterminate, const QString &error)
{
    auto *view = new zeph::Downloading(nullptr);
    zeph::UpdaterState state;
    state.installerDownload = progress;
    state.indeterminate = indeterminate;
    state.errorMessage = error;
    view->display(state);
    auto *screen = new zeph::ShellBackground(view);
    screen->setFixedSize(zeph::ShellBackground::kSize);
    return screen;
}

} // namespace

bool startupSheet(const QString &out)
{
    auto *sheet = new GallerySheet(QStringLiteral("Start-up screens 630×380"), {QStringLiteral("screen")});
    sheet->addRow(QStringLiteral("pending: checking"), {{pending(zeph::VersionStatus::fetching, {}), Drive::none}});
    sheet->addRow(QStringLiteral("pending: error 500"), {{pending(zeph::VersionStatus::error, QStringLiteral("500")), Drive::none}});
    sheet->addRow(QStringLiteral("pending: latest"), {{pending(zeph::VersionStatus::latest, {}), Drive::none}});
    sheet->addRow(QStringLiteral("update: 42 %"), {{update(0.42, false, {}), Drive::none}});
    sheet->addRow(QStringLiteral("update: unknown length"), {{update(0, true, {}), Drive::none}});
    sheet->addRow(QStringLiteral("update: refused package"), {{update(0.3, false, QStringLiteral("更新包校验失败")), Drive::none}});
    const bool ok = sheet->save(out, QStringLiteral("startup"));
    delete sheet;
    return ok;
}

} // namespace gallery
