#include "ui/pages/area/area_setting/permission_list.h"

#include "app_theme/style_sheets.h"
#include "app_theme/theme_data.h"
#include "ui/pages/area/area_setting/permission_item.h"
#include "ui/pages/area/small_views/area_permission_header.h"
#include "ui/pages/area/small_views/float_save.h"
#include "ui/pages/area/small_views/member_permission_header.h"
#include "ui/pages/area/small_views/message_permission_header.h"

#include <QHash>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

namespace zeph {

namespace {

// The rows a state lists, in order: equal shapes keep their places (a status change or a
// switched item only updates the rows).
QString shapeOf(const PermissionState &state)
{
    QStringList parts;
    for (const auto &part : {state.getPermissionArea(), state.getPermissionMember(), state.getPermissionMessage()}) {
        parts.append(QStringLiteral("|"));
        for (const AreaPermissionItem &item : part) {
            parts.append(item.id);
        }
    }
    return parts.join(QLatin1Char(','));
}

PermissionItem::Props propsOf(const AreaPermissionItem &entry, AuthorityItemStatus status, std::function<void(bool)> changed)
{
    return PermissionItem::Props{.name = entry.name,
                                 .note = entry.note,
                                 .status = status,
                                 .active = entry.active,
                                 .id = entry.id,
                                 .onChanged = std::move(changed)};
}

} // namespace

PermissionList::PermissionList(Actions actions, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("permissionList"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme::panel()));
    layout->addWidget(m_scroll, 1);
}

PermissionItem *PermissionList::item(const QString &id) const
{
    for (PermissionItem *row : m_items) {
        if (row->props().id == id) {
            return row;
        }
    }
    return nullptr;
}

void PermissionList::apply(const PermissionState &state, const Lock &lock)
{
    const QString shape = shapeOf(state);
    if (shape != m_shape || !m_column) {
        m_shape = shape;
        rebuild(state);
    } else {
        QHash<QString, const AreaPermissionItem *> byId;
        for (const AreaPermissionItem &entry : state.permission) {
            byId.insert(entry.id, &entry);
        }
        for (PermissionItem *row : std::as_const(m_items)) {
            if (const AreaPermissionItem *entry = byId.value(row->props().id)) {
                row->setProps(propsOf(*entry, state.status, row->props().onChanged));
            }
        }
    }
    rebuildSaveBar(state, lock);
}

void PermissionList::rebuild(const PermissionState &state)
{
    ++m_rebuilds;
    // The column, its headers and its rows stay; rows are given new items and placed again,
    // so a role switch makes no widgets once the list has as many rows as it needs.
    if (!m_column) {
        auto *column = new QWidget;
        column->setObjectName(QStringLiteral("permissionColumn"));
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_headers = {new AreaPermissionHeader(column), new MemberPermissionHeader(column), new MessagePermissionHeader(column)};
        m_scroll->setWidget(column);
        m_column = column;
    }
    auto *layout = static_cast<QVBoxLayout *>(m_column->layout());
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item;
    }
    QList<PermissionItem *> pool = m_pool;
    qsizetype used = 0;
    m_items.clear();
    auto addItems = [&](const QList<AreaPermissionItem> &items) {
        for (const AreaPermissionItem &entry : items) {
            PermissionItem *row = nullptr;
            if (used < pool.size()) {
                row = pool.at(used);
            } else {
                row = new PermissionItem({}, m_column);
                m_pool.append(row);
            }
            ++used;
            row->setProps(propsOf(entry, state.status, [this, row](bool active) {
                if (auto changed = m_actions.onChanged) {
                    changed(row->props().id, active);
                }
            }));
            row->show();
            layout->addWidget(row);
            m_items.append(row);
        }
    };
    const QList<AreaPermissionItem> area = state.getPermissionArea();
    const QList<AreaPermissionItem> member = state.getPermissionMember();
    const QList<AreaPermissionItem> message = state.getPermissionMessage();
    layout->addSpacing(46);
    m_headers[0]->setVisible(!area.isEmpty());
    if (!area.isEmpty()) {
        layout->addWidget(m_headers[0]);
    }
    layout->addSpacing(12);
    addItems(area);
    if (!member.isEmpty()) {
        layout->addSpacing(32);
    }
    layout->addWidget(m_headers[1]);
    layout->addSpacing(12);
    addItems(member);
    if (!message.isEmpty()) {
        layout->addSpacing(32);
    }
    layout->addWidget(m_headers[2]);
    layout->addSpacing(12);
    addItems(message);
    layout->addStretch(1);
    for (qsizetype i = used; i < m_pool.size(); ++i) {
        m_pool.at(i)->hide();
    }
}

void PermissionList::rebuildSaveBar(const PermissionState &state, const Lock &lock)
{
    // The old bar may be the one whose button is being clicked: it goes later.
    auto retire = [this] {
        if (m_save) {
            m_save->hide();
            m_save->deleteLater();
            m_save = nullptr;
        }
    };
    if (!state.canEdit()) {
        retire();
        m_saveShape.clear();
        return;
    }
    const QString shape = QStringLiteral("%1,%2,%3").arg(int(state.status)).arg(lock.isLock).arg(lock.lockResult);
    if (m_save && shape == m_saveShape) {
        return;
    }
    m_saveShape = shape;
    retire();
    auto *bar = new FloatSave({.onCancel = m_actions.onCancel,
                               .onSave = m_actions.onSave,
                               .onEdit = m_actions.onEdit,
                               .showLockMessage = lock.isLock,
                               .editing = state.isEditing(),
                               .showEditButton = true,
                               .lockMessage = lock.lockResult,
                               .editLabel = QStringLiteral("编辑权限")});
    layout()->addWidget(bar);
    m_save = bar;
}

FloatSave *PermissionList::saveBar() const
{
    return m_save;
}

} // namespace zeph
