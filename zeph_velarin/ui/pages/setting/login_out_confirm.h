#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

namespace zeph {

/// Asks "确定要退出登录吗？" over `context`; on yes, while `context` is still on screen, runs
/// `signOut` (which clears the area holders and ends the session with the server's sign-out).
/// True when it ran.
QCoro::Task<bool> showLoginOutConform(QWidget *context, std::function<void()> signOut);

} // namespace zeph
