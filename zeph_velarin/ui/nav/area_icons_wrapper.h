#pragma once

#include "logic/bloc/my_areas/my_areas_state.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

class QMimeData;

namespace select_ui {
class ContextMenuMixin;
}

namespace zeph {

class AreaIcon;
class DisturbHolder;
class ImageSource;
class MainBlocsProvider;
class MyAreasBloc;
class NavBloc;
class NavScrollController;

/// One slot of the strip, 56 px high: the area's icon (or the placeholder while it is dragged
/// or its new order is being saved) and, while an area is dragged, the two drop zones (upper
/// and lower 28 px) with their insertion lines.
class AreaIconDraggableWrapper final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kMimeType = QStringLiteral("application/x-wendro-area-id");

    AreaIconDraggableWrapper(QString areaId, ImageSource &images, QWidget *parent = nullptr);

    [[nodiscard]] const QString &areaId() const { return m_areaId; }
    [[nodiscard]] AreaIcon *icon() const { return m_icon; }
    [[nodiscard]] bool showsPlaceholder() const { return m_placeholder; }

    void update(const AreaItemWithUnReadMessageStatus &area, bool selected, bool notificationsAllowed,
                bool placeholder, bool dragActive);

Q_SIGNALS:
    /// The pointer (window coordinates) moved over a zone while dragging.
    void dragUpdated(QPointF windowPos);
    /// The insertion line to show: this slot's upper or lower one, or none.
    void lineChanged(const QString &areaId, std::optional<bool> upper);
    void dropped(const QString &draggedId, bool upperZone, const QString &targetId);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool zoneAccepts(const QMimeData *mime, QPointF pos, bool *upper) const;
    QString m_areaId;
    ImageSource &m_images;
    AreaIcon *m_icon = nullptr;
    bool m_placeholder = false;
    bool m_dragActive = false;
    bool m_isFirst = false;
    bool m_isLast = false;
    friend class AreaIconsWrapper;
};

/// The strip of the user's joined areas in the nav bar: index 0 at the bottom, later areas
/// above, scrolled by the nav bar's controller. A click enters the area (or shakes while
/// navigation is locked), a right click opens the area menu, a drag onto another icon reorders
/// the areas; while a drag is held above or below the strip it scrolls automatically, and when
/// the route selects an area out of view the strip scrolls to it step by step.
class AreaIconsWrapper final : public QWidget {
    Q_OBJECT

public:
    /// `tree`: the main window's holder tree the area menus' "退出域" goes through (null: the
    /// entry is off); `images`: where the areas' pictures come from.
    AreaIconsWrapper(NavBloc &nav, MyAreasBloc &myAreas, NavScrollController &controller, ImageSource &images,
                     DisturbHolder *disturb = nullptr, MainBlocsProvider *tree = nullptr, QWidget *parent = nullptr);
    ~AreaIconsWrapper() override;

    [[nodiscard]] AreaIconDraggableWrapper *slotOf(const QString &areaId) const { return m_slots.value(areaId); }
    [[nodiscard]] QList<AreaIconDraggableWrapper *> slotsInOrder() const;
    [[nodiscard]] const std::optional<QString> &draggingAreaId() const { return m_dragging; }
    [[nodiscard]] bool isDraggingScroll() const { return m_isDraggingScroll; }
    [[nodiscard]] select_ui::ContextMenuMixin *contextMenu() const { return m_menu; }
    /// The insertion line shown: the slot's area id and whether it is the upper one.
    [[nodiscard]] std::optional<std::pair<QString, bool>> insertionLine() const { return m_line; }

    // The drag's life, also driven by tests.
    void dragStarted(const QString &areaId);
    void dragUpdated(QPointF windowPos);
    void dragEnded();
    void drop(const QString &draggedId, bool upperZone, const QString &targetId);
    /// Brings the route's area into view step by step (no-op when it is visible or not listed).
    void scrollToSelected();
    void openMenu(const QString &areaId, QPoint globalPos);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    class Content;
    void render();
    void relayout();
    void enter(const QString &areaId);
    void startDrag(const QString &areaId);
    void runStops(QList<qreal> stops, int generation, qsizetype total);
    [[nodiscard]] bool notificationsAllowed(const QString &areaId) const;

    QPointer<NavBloc> m_nav;
    QPointer<MyAreasBloc> m_myAreas;
    NavScrollController &m_controller;
    QPointer<DisturbHolder> m_disturb;
    QPointer<MainBlocsProvider> m_tree;
    ImageSource &m_images;
    QWidget *m_viewport = nullptr;
    Content *m_content = nullptr;
    QHash<QString, AreaIconDraggableWrapper *> m_slots;
    QStringList m_order;
    std::optional<QString> m_dragging;
    std::optional<std::pair<QString, bool>> m_line;
    bool m_isDraggingScroll = false;
    bool m_shownOnce = false;
    QString m_routeAreaId;
    int m_scrollGeneration = 0;
    select_ui::ContextMenuMixin *m_menu = nullptr;
};

} // namespace zeph
