#pragma once

#include <QString>

class QWidget;

namespace ui {
class DialogRoute;
}

namespace zeph {

class AreaBloc;

/// Opens the role rename dialog of the roles page.
class IdentityMixin {
public:
    /// The dialog for the area's role `roleId` (nothing when the area has no such role). Its own
    /// holder lives with it; once the service took the name the area's role list takes it and
    /// the dialog closes.
    static ui::DialogRoute *showChangeIdentityNameDialog(QWidget *context, AreaBloc &area, const QString &roleId);
};

} // namespace zeph
