#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ui {
class DialogRoute;
}

namespace zeph {

class SmsBloc;
class UserBloc;

/// The bodies of the account page's security dialogs: a factory per body, given the dialog's
/// route, the page's user holder and the page's SMS holder (null when the page has none: the
/// body then makes its own). An empty factory leaves its row's button disabled.
struct AccountSecurityDialogs {
    using Body = std::function<QWidget *(ui::DialogRoute &route, UserBloc &user, SmsBloc *sms)>;
    /// The password editor for the user's phone, with its own caps-lock holder.
    Body updatePassword;
    Body updatePhone;
    Body unbindWx;
    /// The binding body; its holder starts the binding and asks for the binding address.
    Body bindWx;
    /// The deletion confirmation; it closes its route with `true` to delete the account.
    Body disable;
};

/// Opens the membership offer over `context`.
using ShowVipDialog = std::function<void(QWidget *context)>;

/// The stand-in of the membership offer while it is not built: says so in a toast.
[[nodiscard]] ShowVipDialog noVipDialog();
inline const QString kVipNotOpen = QStringLiteral("会员功能暂未开放");

} // namespace zeph
