#pragma once

#include "logic/bloc/permission/permission_state.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QScrollArea;
class QVBoxLayout;

namespace zeph {

class FloatSave;
class PermissionItem;

/// The role editor's list: the three headed parts of the privileges in a scrolling column and,
/// below it, the save bar while editing is allowed. A new state that lists the same rows only
/// updates them; other rows reuse the widgets made before, placed anew.
class PermissionList final : public QWidget {
    Q_OBJECT
public:
    /// What the list reports; each may be empty.
    struct Actions {
        std::function<void(const QString &id, bool active)> onChanged;
        std::function<void()> onEdit;
        std::function<void()> onCancel;
        std::function<void()> onSave;
    };
    /// The save bar's lock message.
    struct Lock {
        bool isLock = false;
        QString lockResult;
        friend bool operator==(const Lock &, const Lock &) = default;
    };

    explicit PermissionList(Actions actions, QWidget *parent = nullptr);
    void apply(const PermissionState &state, const Lock &lock);

    [[nodiscard]] const QList<PermissionItem *> &items() const { return m_items; }
    [[nodiscard]] PermissionItem *item(const QString &id) const;
    [[nodiscard]] FloatSave *saveBar() const;
    /// How many times the rows were placed anew.
    [[nodiscard]] int rebuilds() const { return m_rebuilds; }

private:
    void rebuild(const PermissionState &state);
    void rebuildSaveBar(const PermissionState &state, const Lock &lock);
    Actions m_actions;
    QScrollArea *m_scroll;
    QPointer<QWidget> m_column;
    /// The rows shown, in order.
    QList<PermissionItem *> m_items;
    /// Every row made so far; those not shown are hidden.
    QList<PermissionItem *> m_pool;
    QList<QWidget *> m_headers;
    QPointer<FloatSave> m_save;
    QString m_shape;
    QString m_saveShape;
    int m_rebuilds = 0;
};

} // namespace zeph
