#include "gallery_voice_tools.h"
#include "gallery_sheet.h"

#include "app_theme/app_colors.h"
#include "uikit/dialogs/basic_dialog.h"
#include "ui/pages/area/join_channel/microphone_permission_dialog.h"
#include "ui/widgets/microphone_tester/microphone_tester.h"
#include "timing/durations.h"

#include <QApplication>
#include <QElapsedTimer>

using namespace zeph;

namespace gallery {

namespace {

QWidget *tester(bool testing, double level)
{
    auto *view = new MicrophoneTester({});
    view->setTesting(testing);
    view->setLevel(level);
    return view;
}

} // namespace

bool voiceToolsSheet(const QString &out)
{
    // The dialog's entrance settles at once, so the sheet shows it at rest.
    timing::ScopedTimeScale instant{0.0001};
    GallerySheet sheet(QStringLiteral("试麦与麦克风权限"), {QStringLiteral("A")});
    sheet.addRow(QStringLiteral("未测试 (1.0)"), {{tester(false, 1.0), Drive::none}});
    sheet.addRow(QStringLiteral("测试中 0"), {{tester(true, 0.0), Drive::none}});
    sheet.addRow(QStringLiteral("测试中 0.5"), {{tester(true, 0.5), Drive::hover}});
    sheet.addRow(QStringLiteral("测试中 1.0"), {{tester(true, 1.0), Drive::none}});
    sheet.addRow(QStringLiteral("麦克风权限"),
                 {{new ui::BasicDialog(QColor::fromRgba(app_theme::AppColors::panel), new MicrophonePermissionNotice({}),
                                       MicrophonePermissionNotice::kWidth),
                   Drive::none}});
    // The dialog lays itself out once shown.
    sheet.show();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return sheet.save(out, "voice_tools");
}

} // namespace gallery
