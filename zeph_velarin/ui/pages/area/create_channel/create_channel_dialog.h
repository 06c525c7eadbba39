#pragma once

#include <QString>

class QWidget;

namespace ui {
class DialogRoute;
} // namespace ui

namespace zeph {

class AreaBloc;

/// Opens the create-channel dialog over `context`'s window (556 wide, light) with a new holder
/// of its own; `groupId` is preselected, or, when empty, the area's first group. Gives the
/// route, or null when nothing can be shown.
ui::DialogRoute *showCreateChannelDialog(QWidget *context, AreaBloc *bloc, const QString &groupId);

/// Lets the welcome card's "开始创建" open the dialog over the root window, for the cached
/// holder of its area.
void installCreateChannelEntry();

} // namespace zeph
