#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace ui {
class DialogRoute;
} // namespace ui

namespace zeph {

/// The dialog presenters of the channel list and the member menus: a 350 px basic dialog with
/// the view inset 16, 12, 16, 13.
namespace ChannelListBasic {
/// The dialog's route (null when nothing could be shown).
ui::DialogRoute *openFramed(QWidget *context, std::function<QWidget *()> build);
/// The area-ban dialog: its yes or no, none when dismissed.
QCoro::Task<std::optional<bool>> showBanned(QWidget *context, std::function<QWidget *()> build);
/// The four mute and unmute dialogs; completes when closed.
QCoro::Task<> showBannedPost(QWidget *context, std::function<QWidget *()> build);
} // namespace ChannelListBasic

} // namespace zeph
