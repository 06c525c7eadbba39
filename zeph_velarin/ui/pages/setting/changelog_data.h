#pragma once

#include "json_qt/json_qt.h"

#include <QList>
#include <QPair>
#include <QString>

namespace zeph {

/// The release notes compiled into the client, the "更新已完成" dialog's subtitle and summary.
class ChangelogData {
public:
    [[nodiscard]] static const ChangelogData &instance();

    /// Year label ("2024年") to that year's notes, newest first; each note a map with
    /// "dateTimestamp" (local midnight of the release day), "title", "version_code" and "content".
    [[nodiscard]] const QList<QPair<QString, QList<json_qt::Json>>> &history() const { return m_history; }
    [[nodiscard]] const QString &dialogSubtitle() const { return m_subtitle; }
    /// Maps of "title" and "content", one block of the dialog each.
    [[nodiscard]] const QList<json_qt::Json> &dialogSummary() const { return m_summary; }

private:
    ChangelogData();

    QList<QPair<QString, QList<json_qt::Json>>> m_history;
    QString m_subtitle;
    QList<json_qt::Json> m_summary;
};

} // namespace zeph
