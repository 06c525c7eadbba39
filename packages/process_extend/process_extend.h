#pragma once

#include "process_extend/process_runner.h"

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace process_extend {

/// Starts or runs a program with extra environment values. A failed start is logged and
/// reported and gives none; nothing is ever retried with raised rights.
class ProcessExtend {
public:
    using Environment = QMap<QString, QString>;

    /// The started program (owned by the caller), or none.
    static QCoro::Task<std::unique_ptr<QProcess>> start(QString executable, QStringList arguments, Environment environment);
    /// The finished run, or none when the program could not be started.
    static QCoro::Task<std::optional<ProcessRun>> run(QString executable, QStringList arguments, Environment environment);
    /// Starting with raised rights is not available here: logs that and answers false.
    static bool shellExecuteExtendSync(const QString &executable, const QStringList &arguments, const Environment &environment);

    /// The inherited environment plus the given values.
    [[nodiscard]] static QProcessEnvironment environmentWith(const Environment &environment);
};

} // namespace process_extend
