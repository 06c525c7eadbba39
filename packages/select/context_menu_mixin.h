#pragma once

#include "select/context_menu_action.h"
#include "select/notifier.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>

#include <optional>

namespace select_ui {

class ContextMainWidget;
class ContextMenuSecondLevelList;

/// First-level placement near the bottom of the window.
enum class PopMode { offsetMode, mirrorMode };

/// The process-wide flag of an open context menu.
class ContextMenuShowFlag : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] bool value() const { return m_value; }
    void setValue(bool value);

signals:
    void changed(bool value);

private:
    bool m_value = false;
};

/// Raised by `showContextMenu`, lowered by `dismissMenu`.
[[nodiscard]] ContextMenuShowFlag &isContextMenuShow();

/// Where the first level goes; `top` is absent when a linked menu opens upward.
struct FirstLevelPlacement {
    qreal left = 0;
    std::optional<qreal> top;
    qreal computedTop = 0;
    qreal rightSpace = 0;
    qreal bottomSpace = 0;
};

/// Where a second level goes beside its parent entry.
struct SecondLevelPlacement {
    bool opensRight = true;
    /// Top-left corner of the panel in window coordinates.
    QPointF topLeft;
    qreal height = 0;
};

/// The opening options of `showContextMenu`.
struct ContextMenuOptions {
    /// Keeps only the entries whose name contains this text (owned by the caller).
    QPointer<ValueNotifier<QString>> filterL1;
    bool isLight = false;
    /// The control the panel hangs from.
    QPointer<QWidget> link;
    std::optional<qreal> maxHeight;
    qreal menuWidth = 180;
    PopMode popMode = PopMode::offsetMode;
};

/// The behaviour a view gains to open, place, track and close a two-level context menu in its
/// window's overlay. One per view; it closes its menu when the view goes away.
class ContextMenuMixin : public QObject {
    Q_OBJECT
public:
    static constexpr qreal kDefaultSecondLevelHeight = 496;
    static constexpr qreal kSecondLevelMaxWidth = 280;

    explicit ContextMenuMixin(QWidget *view);
    ~ContextMenuMixin() override;

    /// Opens the first level at `offset` (window coordinates). A second call while open only
    /// replaces the entries.
    void showContextMenu(QPointF offset, std::vector<ContextMenuAction> actions, ContextMenuOptions options = {});
    /// Closes both levels; safe when nothing is open. Every closing path goes through here.
    void dismissMenu();
    /// Replaces the entries after the current task (safe while the view is being built).
    void setAllActions(std::vector<ContextMenuAction> actions);
    [[nodiscard]] const std::vector<ContextMenuAction> &allActions() const { return m_allActions; }

    [[nodiscard]] bool isOpen() const { return !m_firstLevel.isNull(); }
    [[nodiscard]] ContextMainWidget *firstLevel() const;
    [[nodiscard]] ContextMenuSecondLevelList *secondLevel() const;
    [[nodiscard]] std::optional<ContextMenuActionState> hoverState() const { return m_hoverState; }
    [[nodiscard]] std::optional<ContextMenuActionState> secondLevelHoverState() const { return m_secondLevelHoverState; }
    [[nodiscard]] bool opensRight() const { return m_opensRight; }
    [[nodiscard]] qreal rightSpace() const { return m_rightSpace; }
    [[nodiscard]] qreal bottomSpace() const { return m_bottomSpace; }
    [[nodiscard]] qreal firstLevelTop() const { return m_firstLevelTop; }
    [[nodiscard]] const ContextMenuOptions &options() const { return m_options; }
    [[nodiscard]] QWidget *view() const { return m_view; }

    [[nodiscard]] static FirstLevelPlacement placeFirstLevel(QSizeF window, QPointF offset, qreal menuWidth, qreal height,
                                                             PopMode mode);
    /// `entryTop` and `entrySize` are the parent entry's box in window coordinates, `entryOffset`
    /// its offset inside the first-level panel and `panelWidth` the second level's width.
    [[nodiscard]] static SecondLevelPlacement placeSecondLevel(QSizeF window, qreal rightSpace, qreal firstLevelTop,
                                                               QPointF entryTopLeft, QSizeF entrySize, qreal entryOffset,
                                                               qreal childrenHeight, qreal maxHeight, qreal panelWidth);

    // Called by the panels.
    void onHoverL1(QWidget *row, const ContextMenuAction &entry, qreal maxL2Height);
    void onExitL1(const ContextMenuAction &entry, qreal dx);
    void onHoverL2(const ContextMenuAction &entry);
    void onExitL2(const ContextMenuAction &entry);
    void onTapDown(const ContextMenuAction &entry);
    void onTapUp(const ContextMenuAction &entry, QPoint position);
    /// Recomputes the first level's place from the current entries.
    FirstLevelPlacement computeFirstLevelPlacement();

signals:
    void allActionsChanged();
    void hoverStateChanged();
    void secondLevelHoverStateChanged();
    /// Every closing path ends here; owners extend the closing through it.
    void menuDismissed();

private:
    void setHoverState(std::optional<ContextMenuActionState> state);
    void setSecondLevelHoverState(std::optional<ContextMenuActionState> state);
    void dismissSecondLevel();
    [[nodiscard]] QString filterText() const;

    QPointer<QWidget> m_view;
    std::vector<ContextMenuAction> m_allActions;
    ContextMenuOptions m_options;
    QPointF m_offset;
    QPointer<ContextMainWidget> m_firstLevel;
    QPointer<ContextMenuSecondLevelList> m_secondLevel;
    quint64 m_secondLevelParent = 0;
    std::optional<ContextMenuActionState> m_hoverState;
    std::optional<ContextMenuActionState> m_secondLevelHoverState;
    bool m_opensRight = true;
    qreal m_rightSpace = 0;
    qreal m_bottomSpace = 0;
    qreal m_firstLevelTop = 0;
    quint64 m_pendingActions = 0;
};

} // namespace select_ui
