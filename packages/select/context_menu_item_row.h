#pragma once

#include "select/context_menu_action.h"

#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <functional>

namespace ui {
class BoxedIcon;
}

namespace select_ui {

/// What the rows report to the menu's behaviour.
struct ContextMenuRowCallbacks {
    std::function<void(QWidget *row, const ContextMenuAction &)> onHover;
    /// `dx` is the pointer's horizontal movement at the moment it left the row.
    std::function<void(const ContextMenuAction &, qreal dx)> onExit;
    std::function<void(const ContextMenuAction &)> onTapDown;
    std::function<void(const ContextMenuAction &, QPoint)> onTapUp;
};

/// One drawn row of a menu panel: the entry's views for its state (normal, hovered, pressed,
/// selected) over the state's background, with an optional dismiss control.
class ContextMenuItemRow : public QWidget {
    Q_OBJECT
public:
    ContextMenuItemRow(ContextMenuAction entry, bool light, qreal minHeight, qreal maxWidth,
                       ContextMenuRowCallbacks callbacks, QWidget *parent = nullptr);

    void setState(bool hovering, bool pressing);
    [[nodiscard]] bool isHovering() const { return m_hovering; }
    [[nodiscard]] bool isPressing() const { return m_pressing; }
    [[nodiscard]] const ContextMenuAction &entry() const { return m_entry; }
    /// The background drawn now (transparent for none).
    [[nodiscard]] QColor backgroundColor() const;
    /// The views shown now, for inspection.
    [[nodiscard]] QWidget *middleView() const { return m_middle; }
    [[nodiscard]] QWidget *suffixView() const { return m_suffix; }
    [[nodiscard]] ui::BoxedIcon *dismissControl() const { return m_dismiss; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void layoutViews();
    [[nodiscard]] QMargins outerSpace() const;
    ContextMenuAction m_entry;
    bool m_light;
    qreal m_minHeight;
    qreal m_maxWidth;
    ContextMenuRowCallbacks m_callbacks;
    bool m_hovering = false;
    bool m_pressing = false;
    bool m_pressArmed = false;
    qreal m_lastPointerX = 0;
    QWidget *m_prefix = nullptr;
    QWidget *m_middle = nullptr;
    QWidget *m_suffix = nullptr;
    ui::BoxedIcon *m_dismiss = nullptr;
};

/// The panel box shared by both menu levels: rows in one column on a rounded panel, scrolling
/// when taller than the maximum height.
class ContextMenuItemList : public QWidget {
    Q_OBJECT
public:
    struct Limits {
        qreal minWidth = 0;
        std::optional<qreal> maxWidth;
        qreal minHeight = 0;
        std::optional<qreal> maxHeight;
    };

    ContextMenuItemList(QList<ContextMenuItemRow *> rows, Limits limits, bool light, QWidget *parent = nullptr);

    [[nodiscard]] QList<ContextMenuItemRow *> rows() const { return m_rows; }
    [[nodiscard]] QSize sizeHint() const override;
    /// The rows' vertical offset inside the panel.
    [[nodiscard]] qreal rowOffset(const ContextMenuItemRow *row) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] qreal padding() const { return m_light ? 8 : 4; }
    [[nodiscard]] qreal contentHeight() const;
    [[nodiscard]] qreal contentWidth() const;
    QList<ContextMenuItemRow *> m_rows;
    Limits m_limits;
    bool m_light;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_column = nullptr;
};

} // namespace select_ui
