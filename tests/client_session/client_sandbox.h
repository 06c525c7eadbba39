#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace client_session {

class TestServiceProcess;

/// A fresh home and runtime folder for one start of the client, so it neither sees nor
/// disturbs another client (its single-instance lock lives in the runtime folder).
struct ClientSandbox {
    QString home;
    QString runtime;
    QString marks; ///< where the client writes its start-up marks

    /// Makes `<root>/<name>/{home,runtime}`.
    static ClientSandbox make(const QString &root, const QString &name);
};

/// The SEVERE and SHOUT lines of the logs the client wrote under `box`'s home.
[[nodiscard]] QStringList severeLogLines(const ClientSandbox &box);

/// The environment `scripts/run-local` gives the client, for `service` on X display `display`,
/// living in `box`.
[[nodiscard]] QProcessEnvironment clientEnvironment(const TestServiceProcess &service, const ClientSandbox &box,
                                                    const QString &display);

/// Copies a folder with everything in it; false on the first file it cannot copy.
bool copyTree(const QString &from, const QString &to);

} // namespace client_session
