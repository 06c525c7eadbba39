#pragma once

#include "json_qt/json_qt.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

class QTimer;

namespace zeph {

/// A store of small JSON documents under one base folder: writes update memory at once and
/// reach the file 1 s after the document's last change; documents written in this run are
/// read from memory.
class Store : public QObject {
    Q_OBJECT

public:
    /// join(base, scopes..., name).
    [[nodiscard]] QString documentPath(const QString &name, const QStringList &scopes = {}) const;
    [[nodiscard]] virtual QString base() const = 0;

    [[nodiscard]] QCoro::Task<std::optional<json_qt::Json>> readCache(QString name, QStringList scopes = {});
    QCoro::Task<> writeCache(QString name, json_qt::Json document, QStringList scopes = {});
    [[nodiscard]] QCoro::Task<bool> isCacheExist(QString name, QStringList scopes = {});

    [[nodiscard]] std::optional<json_qt::Json> readCacheSync(const QString &name, const QStringList &scopes = {});
    void writeCacheSync(const QString &name, const json_qt::Json &document, const QStringList &scopes = {});
    [[nodiscard]] bool isCacheExistSync(const QString &name, const QStringList &scopes = {}) const;

    /// Hands every document whose write-back is still waiting to the writer, now.
    void flush();
    [[nodiscard]] bool hasPendingWrites() const;

protected:
    explicit Store(QObject *parent = nullptr);

private:
    QHash<QString, json_qt::Json> m_pending;
    QHash<QString, QTimer *> m_timers;
};

} // namespace zeph
