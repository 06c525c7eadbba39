#include "ui/nav/area_icons_wrapper.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/disturb_holder.h"
#include "select/context_menu_action.h"
#include "select/context_menu_mixin.h"
#include "timing/durations.h"
#include "ui/pages/channel_invitation/channel_invitation_entry.h"
#include "ui/nav/area_icon.h"
#include "ui/pages/area/menus/area_menus.h"
#include "ui/nav/nav_geometry.h"
#include "ui/nav/nav_scroll_controller.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace zeph {

namespace {

using nav_geometry::kSlotHeight;
constexpr int kPadding = 2;
constexpr int kZone = 28;

// A menu entry whose feature is not built yet: shown greyed, does nothing.
select_ui::ContextMenuAction disabledEntry(const QString &name)
{
    select_ui::ContextMenuAction action = select_ui::ContextMenuAction::make(name);
    action.hoverable = false;
    action.closesMenu = false;
    action.onTap = {};
    // The pressed look is the dimmed one: shown in every state.
    action.content = action.pressContent;
    action.hoverContent = action.pressContent;
    action.suffix = action.pressingSuffix;
    return action;
}

} // namespace

// ---- Slot ---------------------------------------------------------------------------------

AreaIconDraggableWrapper::AreaIconDraggableWrapper(QString areaId, ImageSource &images, QWidget *parent)
    : QWidget(parent)
    , m_areaId(std::move(areaId))
    , m_images(images)
{
    setFixedSize(AreaIcon::kSize, kSlotHeight);
    setObjectName(QStringLiteral("areaSlot-") + m_areaId);
}

void AreaIconDraggableWrapper::update(const AreaItemWithUnReadMessageStatus &area, bool selected,
                                      bool notificationsAllowed, bool placeholder, bool dragActive)
{
    if (m_icon == nullptr) {
        m_icon = new AreaIcon(area, selected, notificationsAllowed, false, m_images, this);
        m_icon->move(0, 5);
    } else {
        m_icon->update(area, selected, notificationsAllowed);
    }
    m_placeholder = placeholder;
    m_icon->setVisible(!placeholder);
    m_dragActive = dragActive;
    setAcceptDrops(dragActive);
    QWidget::update();
}

void AreaIconDraggableWrapper::paintEvent(QPaintEvent *)
{
    if (!m_placeholder) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(app_theme::AppColors::rule));
    painter.drawRoundedRect(QRectF(2, 5 + 2, 42, 42), 10, 10);
}

bool AreaIconDraggableWrapper::zoneAccepts(const QMimeData *mime, QPointF pos, bool *upper) const
{
    if (!m_dragActive || mime == nullptr || !mime->hasFormat(kMimeType)) {
        return false;
    }
    *upper = pos.y() < kZone;
    if (pos.y() >= 2 * kZone) {
        return false;
    }
    const QString dragged = QString::fromUtf8(mime->data(kMimeType));
    // The dragged area's own slot has no zone beyond the strip's ends.
    if (dragged == m_areaId && ((*upper && m_isLast) || (!*upper && m_isFirst))) {
        return false;
    }
    return true;
}

void AreaIconDraggableWrapper::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void AreaIconDraggableWrapper::dragMoveEvent(QDragMoveEvent *event)
{
    Q_EMIT dragUpdated(mapTo(window(), event->position().toPoint()));
    bool upper = false;
    if (!zoneAccepts(event->mimeData(), event->position(), &upper)) {
        Q_EMIT lineChanged(m_areaId, std::nullopt);
        event->ignore();
        return;
    }
    Q_EMIT lineChanged(m_areaId, upper);
    event->acceptProposedAction();
}

void AreaIconDraggableWrapper::dragLeaveEvent(QDragLeaveEvent *)
{
    Q_EMIT lineChanged(m_areaId, std::nullopt);
}

void AreaIconDraggableWrapper::dropEvent(QDropEvent *event)
{
    bool upper = false;
    Q_EMIT lineChanged(m_areaId, std::nullopt);
    if (!zoneAccepts(event->mimeData(), event->position(), &upper)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT dropped(QString::fromUtf8(event->mimeData()->data(kMimeType)), upper, m_areaId);
}

// ---- Strip --------------------------------------------------------------------------------

// The moving column of slots; it draws the insertion line between them.
class AreaIconsWrapper::Content final : public QWidget {
public:
    explicit Content(AreaIconsWrapper *strip)
        : QWidget(strip)
        , m_strip(strip)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const auto line = m_strip->m_line;
        if (!line) {
            return;
        }
        AreaIconDraggableWrapper *slot = m_strip->slotOf(line->first);
        if (slot == nullptr) {
            return;
        }
        const int y = line->second ? slot->y() - 1 : slot->y() + 55;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::textHighlight));
        painter.drawRoundedRect(QRectF((AreaIcon::kSize - 35) / 2.0, y, 35, 2), 2, 2);
    }

private:
    AreaIconsWrapper *m_strip;
};

AreaIconsWrapper::AreaIconsWrapper(NavBloc &nav, MyAreasBloc &myAreas, NavScrollController &controller, ImageSource &images,
                                   DisturbHolder *disturb, MainBlocsProvider *tree, QWidget *parent)
    : QWidget(parent)
    , m_nav(&nav)
    , m_myAreas(&myAreas)
    , m_controller(controller)
    , m_disturb(disturb)
    , m_tree(tree)
    , m_images(images)
{
    setObjectName(QStringLiteral("NavAreaIcons"));
    setMinimumWidth(AreaIcon::kSize);
    m_viewport = new QWidget(this);
    m_viewport->setObjectName(QStringLiteral("NavAreaIconsViewport"));
    m_content = new Content(this);
    m_content->setParent(m_viewport);
    m_menu = new select_ui::ContextMenuMixin(this);
    connect(&m_controller, &NavScrollController::offsetChanged, this, &AreaIconsWrapper::relayout);

    bloc::observe(myAreas, this, [this](const MyAreasState &state) {
        const bool firstLoad = m_order.isEmpty() && state.subscribedAreaList.size() > 3;
        render();
        if (firstLoad) {
            scrollToSelected();
        }
    });
    m_routeAreaId = nav.state().nowAreaId();
    bloc::observe(nav, this, [this](const NavState &state) {
        render();
        if (state.nowAreaId() != m_routeAreaId) {
            m_routeAreaId = state.nowAreaId();
            scrollToSelected();
        }
    });
    if (m_disturb) {
        connect(m_disturb, &DisturbHolder::changed, this, &AreaIconsWrapper::render);
    }
}

AreaIconsWrapper::~AreaIconsWrapper() = default;

bool AreaIconsWrapper::notificationsAllowed(const QString &areaId) const
{
    return m_disturb ? m_disturb->areaNotificationsAllowed(areaId) : true;
}

QList<AreaIconDraggableWrapper *> AreaIconsWrapper::slotsInOrder() const
{
    QList<AreaIconDraggableWrapper *> list;
    for (const QString &id : m_order) {
        list.append(m_slots.value(id));
    }
    return list;
}

void AreaIconsWrapper::render()
{
    if (!m_myAreas || !m_nav) {
        return;
    }
    const MyAreasState &state = m_myAreas->state();
    const auto areas = state.subscribedAreaListWithUnreadStatus();
    const QString selected = m_nav->state().nowAreaId();
    QStringList order;
    for (int i = 0; i < areas.size(); ++i) {
        const auto &area = areas[i];
        order.append(area.id);
        AreaIconDraggableWrapper *slot = m_slots.value(area.id);
        if (slot == nullptr) {
            // One slot per area id for the strip's life, so an icon keeps its state on reorder.
            slot = new AreaIconDraggableWrapper(area.id, m_images, m_content);
            m_slots.insert(area.id, slot);
            connect(slot, &AreaIconDraggableWrapper::dragUpdated, this, &AreaIconsWrapper::dragUpdated);
            connect(slot, &AreaIconDraggableWrapper::lineChanged, this,
                    [this](const QString &id, std::optional<bool> upper) {
                        if (upper) {
                            m_line = std::make_pair(id, *upper);
                        } else if (m_line && m_line->first == id) {
                            m_line.reset();
                        }
                        m_content->update();
                    });
            connect(slot, &AreaIconDraggableWrapper::dropped, this, &AreaIconsWrapper::drop);
        }
        const bool placeholder = state.needSortAreaId == area.id || m_dragging == area.id;
        slot->m_isFirst = i == 0;
        slot->m_isLast = i == areas.size() - 1;
        slot->update(area, area.id == selected, notificationsAllowed(area.id), placeholder, m_dragging.has_value());
        if (slot->icon()->property("wired").isNull()) {
            slot->icon()->setProperty("wired", true);
            connect(slot->icon(), &AreaIcon::clicked, this, &AreaIconsWrapper::enter);
            connect(slot->icon(), &AreaIcon::contextMenuRequested, this, &AreaIconsWrapper::openMenu);
            connect(slot->icon(), &AreaIcon::dragStartRequested, this, &AreaIconsWrapper::startDrag);
        }
        slot->show();
    }
    for (auto it = m_slots.begin(); it != m_slots.end();) {
        if (!order.contains(it.key())) {
            it.value()->deleteLater();
            it = m_slots.erase(it);
        } else {
            ++it;
        }
    }
    m_order = order;
    relayout();
}

void AreaIconsWrapper::relayout()
{
    const int count = static_cast<int>(m_order.size());
    const int contentHeight = kSlotHeight * count + 2 * kPadding;
    // The strip shows whole icons only: the part of its height above the last whole slot stays
    // empty, so at rest no icon is cut at the top.
    const int whole = std::max(0, (height() - 2 * kPadding) / kSlotHeight);
    const int visible = std::min(height(), whole * kSlotHeight + 2 * kPadding);
    m_viewport->setGeometry(0, height() - visible, width(), visible);
    m_controller.setExtents(visible, contentHeight - visible);
    const int top = visible - contentHeight + qRound(m_controller.offset());
    m_content->setGeometry(0, top, width(), contentHeight);
    for (int i = 0; i < count; ++i) {
        if (AreaIconDraggableWrapper *slot = m_slots.value(m_order[i])) {
            slot->move(0, contentHeight - kPadding - kSlotHeight * (i + 1));
        }
    }
}

void AreaIconsWrapper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void AreaIconsWrapper::wheelEvent(QWheelEvent *event)
{
    const qreal pixels = event->pixelDelta().isNull() ? event->angleDelta().y() * kSlotHeight / 120.0
                                                      : event->pixelDelta().y();
    m_controller.jumpTo(m_controller.offset() + pixels);
    event->accept();
}

void AreaIconsWrapper::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        QTimer::singleShot(0, this, &AreaIconsWrapper::scrollToSelected);
    }
}

void AreaIconsWrapper::enter(const QString &areaId)
{
    if (!m_nav || !m_myAreas) {
        return;
    }
    if (m_nav->state().isLock) {
        m_nav->add(NavChangeLockResultAndShake{NavBloc::kLockWarning});
        return;
    }
    m_myAreas->add(MyAreasEnterAndJoinArea{areaId});
}

void AreaIconsWrapper::openMenu(const QString &areaId, QPoint globalPos)
{
    if (!m_myAreas) {
        return;
    }
    std::vector<select_ui::ContextMenuAction> actions;
    // The invite-others dialog of the area, as every invite control opens it. Leaving waits for
    // the area menus to reach the strip.
    AreaDetail area;
    area.id = areaId;
    if (const std::optional<AreaItem> item = m_myAreas->state().getAreaById(areaId)) {
        area.name = item->name;
        area.avatar = item->avatar;
        area.banner = item->banner;
    }
    QPointer<AreaIconsWrapper> self(this);
    actions.push_back(select_ui::ContextMenuAction::make(
        QStringLiteral("邀请其他人"), {.onTap = [self, area] {
            if (self) {
                invitationPresenterOf(self->m_tree.data()).showInvitation(self, area, ChannelInviteDetail{{}, {}, area.id});
            }
        }}));
    actions.push_back(select_ui::ContextMenuAction::divider());
    const bool allowed = notificationsAllowed(areaId);
    const QString disturbText = allowed ? QStringLiteral("开启免打扰") : QStringLiteral("关闭免打扰");
    if (m_disturb) {
        actions.push_back(select_ui::ContextMenuAction::make(
            disturbText, {.onTap = [disturb = m_disturb, areaId, allowed] {
                if (disturb) {
                    disturb->setAreaDisturb(areaId, allowed);
                }
            }}));
    } else {
        actions.push_back(disabledEntry(disturbText));
    }
    if (m_myAreas->isNotAreaOwner(areaId)) {
        actions.push_back(select_ui::ContextMenuAction::divider());
        // Leaving goes through the area menus' confirmation; outside a main window it cannot.
        if (MainBlocsProvider *tree = m_tree.data()) {
            const std::optional<AreaItem> area = m_myAreas->state().getAreaById(areaId);
            const QString name = area ? area->name : QString();
            QPointer<AreaIconsWrapper> self(this);
            QPointer<MainBlocsProvider> scope(tree);
            actions.push_back(select_ui::ContextMenuAction::make(
                QStringLiteral("退出域"), {.onTap = [self, scope, areaId, name] {
                    if (!self || !scope) {
                        return;
                    }
                    AreaMenus *menus = AreaMenus::withoutArea(self, scope->session(), scope);
                    // A page showing the area left goes to discovery; the strip drops it with the next fetch.
                    QCoro::connect(menus->quitArea(areaId, name), self.data(), [] {});
                }}));
        } else {
            actions.push_back(disabledEntry(QStringLiteral("退出域")));
        }
    }
    m_menu->showContextMenu(window()->mapFromGlobal(globalPos), std::move(actions));
}

void AreaIconsWrapper::startDrag(const QString &areaId)
{
    AreaIconDraggableWrapper *slot = slotOf(areaId);
    if (slot == nullptr || m_dragging) {
        return;
    }
    auto *drag = new QDrag(slot);
    auto *mime = new QMimeData;
    mime->setData(AreaIconDraggableWrapper::kMimeType, areaId.toUtf8());
    drag->setMimeData(mime);
    drag->setPixmap(slot->icon()->grab());
    drag->setHotSpot(QPoint(23, 23));
    drag->setDragCursor(QCursor(Qt::ForbiddenCursor).pixmap(), Qt::IgnoreAction);
    dragStarted(areaId);
    QPointer<AreaIconsWrapper> self(this);
    drag->exec(Qt::MoveAction);
    if (self) {
        self->dragEnded();
    }
}

void AreaIconsWrapper::dragStarted(const QString &areaId)
{
    m_dragging = areaId;
    render();
}

void AreaIconsWrapper::dragUpdated(QPointF windowPos)
{
    const qreal h = window()->height();
    switch (nav_geometry::dragBand(windowPos, h)) {
    case nav_geometry::DragBand::upper:
        if (!m_isDraggingScroll && m_controller.offset() < m_controller.maxExtent()) {
            m_isDraggingScroll = true;
            m_controller.animateTo(m_controller.maxExtent(), timing::scaled(nav_geometry::autoScrollDuration(
                                                                 m_controller.maxExtent() - m_controller.offset())));
        }
        break;
    case nav_geometry::DragBand::lower:
        if (!m_isDraggingScroll && m_controller.offset() > 0) {
            m_isDraggingScroll = true;
            m_controller.animateTo(0, timing::scaled(nav_geometry::autoScrollDuration(m_controller.offset())));
        }
        break;
    case nav_geometry::DragBand::none:
        if (m_isDraggingScroll) {
            m_controller.jumpTo(m_controller.offset());
        }
        m_isDraggingScroll = false;
        break;
    }
}

void AreaIconsWrapper::dragEnded()
{
    if (m_isDraggingScroll) {
        m_controller.jumpTo(m_controller.offset());
    }
    m_isDraggingScroll = false;
    m_dragging.reset();
    m_line.reset();
    m_content->update();
    render();
}

void AreaIconsWrapper::drop(const QString &draggedId, bool upperZone, const QString &targetId)
{
    if (!m_myAreas) {
        return;
    }
    const std::optional<QStringList> order = nav_geometry::dropOrder(m_myAreas->state().areaIds(), draggedId, targetId, upperZone);
    if (order) {
        m_myAreas->add(MyAreasSortChanged{draggedId, *order});
    }
}

void AreaIconsWrapper::scrollToSelected()
{
    if (!m_nav || !m_myAreas || !m_nav->state().isArea() || !m_controller.hasPosition()) {
        return;
    }
    const QString areaId = m_nav->state().nowAreaId();
    if (areaId.isEmpty()) {
        return;
    }
    const int index = m_myAreas->state().getAreaIndexInSubscribedAreaListById(areaId);
    const QList<qreal> stops = nav_geometry::stepScrollStops(index, static_cast<int>(m_order.size()), m_controller.offset(),
                                                             0, m_controller.viewport());
    runStops(stops, ++m_scrollGeneration, stops.size());
}

void AreaIconsWrapper::runStops(QList<qreal> stops, int generation, qsizetype total)
{
    if (stops.isEmpty() || generation != m_scrollGeneration) {
        return;
    }
    const qreal stop = stops.takeFirst();
    const auto next = [this, stops, generation, total] { runStops(stops, generation, total); };
    if (stop > m_controller.maxExtent()) {
        QTimer::singleShot(timing::scaled(std::chrono::milliseconds(100)), this, next);
        return;
    }
    const auto duration = timing::scaled(nav_geometry::stepDuration(total));
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(&m_controller, &NavScrollController::animationFinished, this, [connection, next] {
        QObject::disconnect(*connection);
        next();
    });
    m_controller.animateTo(stop, duration);
}

} // namespace zeph
