#pragma once

#include "env_service/env_map.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace env_service {

/// Reads and writes the ".env" file in the folder of an executable: UTF-8 lines KEY=VALUE, the
/// first "=" splits, one outer pair of double quotes removed, no comments, no escapes.
class DotEnvService {
public:
    /// The entries of a ".env" text; nullopt when it is not valid UTF-8 (then no entry applies).
    [[nodiscard]] static std::optional<EnvMap> parse(const QByteArray &content);
    /// The text `saveToExePath` writes for a map.
    [[nodiscard]] static QByteArray format(const EnvMap &entries);

    /// join(folder of `exePath`, ".env"). nullopt when the file is missing, unreadable or not
    /// UTF-8 (the last two logged at WARNING under "EnvServiceLoad").
    [[nodiscard]] static QCoro::Task<std::optional<EnvMap>> loadFromExePath(QString exePath);
    [[nodiscard]] static std::optional<EnvMap> loadFromExePathSync(const QString &exePath);
    /// Replaces that file atomically; false (logged) on any error.
    [[nodiscard]] static QCoro::Task<bool> saveToExePath(EnvMap entries, QString exePath);

    [[nodiscard]] static QString dotEnvPath(const QString &exePath);
};

} // namespace env_service
