#pragma once

#include "env_service/env_map.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace env_service {

/// The process-wide switch table: empty until `ensure` fills it once from the process
/// environment and the ".env" file beside the executable (file entries win), fixed afterwards.
class EnvTable {
public:
    [[nodiscard]] static EnvTable &instance();

    /// Fills the table once; later calls do nothing.
    QCoro::Task<> ensure();
    void ensureSync();

    [[nodiscard]] std::optional<QString> value(const QString &name) const { return m_table.value(name); }
    [[nodiscard]] const EnvMap &table() const { return m_table; }
    /// A variable of the process environment itself (not the merged table).
    [[nodiscard]] std::optional<QString> processValue(const QString &name) const;
    [[nodiscard]] bool isFilled() const { return m_filled; }

    /// Test-only: an empty, unfilled table whose `ensure` reads `processEnvironment` and the
    /// ".env" beside `executablePath` instead of the real ones.
    void resetForTest(EnvMap processEnvironment, QString executablePath);
    /// Test-only: an empty, unfilled table reading the real process again.
    void resetForTest();

private:
    EnvTable() = default;
    EnvMap m_table;
    bool m_filled = false;
    std::optional<EnvMap> m_injectedEnvironment;
    std::optional<QString> m_injectedExecutable;
};

} // namespace env_service
