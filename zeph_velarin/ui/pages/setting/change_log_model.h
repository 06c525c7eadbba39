#pragma once

#include "json_qt/json_qt.h"

#include <QString>

namespace zeph {

/// One release note: its date, title, version code and Markdown content.
struct ChangeLogModel {
    /// Milliseconds since the epoch.
    qint64 dateTimestamp = 0;
    QString content;
    QString title;
    QString versionCode;

    /// Absent or mistyped keys give 0 and "".
    [[nodiscard]] static ChangeLogModel fromMap(const json_qt::Json &map);
    /// {"dateTimestamp", "content", "title", "version_code"} in this order.
    [[nodiscard]] json_qt::Json toMap() const;
    [[nodiscard]] QString toJson() const;
    friend bool operator==(const ChangeLogModel &, const ChangeLogModel &) = default;
};

} // namespace zeph
