#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class DialogRoute;
}

namespace zeph {

class NavBloc;

/// The area dialogs of the owner actions: a 350 px basic dialog, content inset 16, 12, 16, 13,
/// that a click outside closes. Returns its route (null when nothing could be shown).
ui::DialogRoute *showAreaDeletingDialog(QWidget *context, std::function<QWidget *()> build);
/// "删除成功": "确定" closes it and goes to discovery.
ui::DialogRoute *showAreaDeletedResultDialog(QWidget *context, const QString &areaName, NavBloc *nav);
/// "所有权转让成功" naming the area and the new owner.
ui::DialogRoute *showOwnershipTransferResultDialog(QWidget *context, const QString &areaName, const QString &targetName);

} // namespace zeph
