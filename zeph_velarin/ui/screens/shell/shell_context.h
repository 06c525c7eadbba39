#pragma once

#include <QString>

#include <functional>

namespace zeph {

class UpdaterBloc;

/// What the top-level screens need from the root view.
struct ShellContext {
    /// Navigates the route table.
    std::function<void(const QString &location)> go;
    /// The application-wide updater (created on its first lookup).
    std::function<UpdaterBloc *()> updater;
};

} // namespace zeph
