#pragma once

#include "ui/screens/shell/shell_context.h"

#include <QString>
#include <QUrlQuery>
#include <QWidget>

namespace zeph {

/// The top-level screen of a route path ("/", "/userOnboard", "/login", "/pending", "/update");
/// null for any other path.
[[nodiscard]] QWidget *buildShellPage(const QString &path, const QUrlQuery &query, const ShellContext &context);

} // namespace zeph
