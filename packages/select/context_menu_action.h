#pragma once

#include <QColor>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include "app_theme/app_colors.h"

namespace select_ui {

/// Makes a fresh view for a menu row; rows are rebuilt, so an entry keeps recipes, not widgets.
using ViewBuilder = std::function<QWidget *(QWidget *parent)>;

/// Lets a second-level panel follow the row of its parent entry: the row registers itself here.
struct AnchorLink {
    QPointer<QWidget> target;
};

struct ContextMenuAction;

/// The options of the general entry.
struct ContextMenuActionOptions {
    std::vector<ContextMenuAction> children;
    QString hint;
    bool ignoring = true;
    bool isLight = false;
    bool isSelected = false;
    qreal maxTextWidth = 256;
    std::function<void()> onDeleted;
    std::function<void()> onTap;
    std::function<void(QPoint)> onTapUp;
    ViewBuilder prefix;
    bool visible = true;
    std::function<std::optional<bool>()> visibleWhen;
    bool warning = false;
};

/// One entry of a two-level context menu (or of a drop-down list). Copies share one identity, so
/// the hover state can tell which entry it is about.
struct ContextMenuAction {
    QString name;
    ViewBuilder content;
    ViewBuilder hoverContent;
    ViewBuilder pressContent;
    ViewBuilder prefix;
    ViewBuilder suffix;
    ViewBuilder pressingSuffix;
    std::vector<ContextMenuAction> children;
    std::shared_ptr<AnchorLink> anchorLink;
    bool isDivider = false;
    bool hoverable = true;
    bool closesMenu = true;
    bool ignoring = true;
    bool isSelected = false;
    qreal height = 38;
    QMargins insets{12, 0, 12, 0};
    QColor hoverColor = QColor::fromRgba(app_theme::AppColors::hoverVeil);
    QColor pressColor = QColor::fromRgba(app_theme::AppColors::pressVeil);
    std::function<void()> onTap;
    std::function<void(QPoint)> onTapUp;
    std::function<void()> onDeleted;
    bool visible = true;
    std::function<std::optional<bool>()> visibleWhen;
    /// The icon file the suffix shows (empty for none); kept for inspection.
    QString iconSource;
    quint64 id = nextId();

    [[nodiscard]] bool isVisible() const;

    /// The general entry.
    [[nodiscard]] static ContextMenuAction make(const QString &name, ContextMenuActionOptions options = {});
    [[nodiscard]] static ContextMenuAction divider();
    [[nodiscard]] static ContextMenuAction withChildren(std::vector<ContextMenuAction> children, const QString &name,
                                                        bool visible = true);
    [[nodiscard]] static ContextMenuAction selectable(std::function<void()> onTap, ViewBuilder prefix,
                                                      ViewBuilder suffix, const QString &name,
                                                      ViewBuilder pressingSuffix = {});
    /// The fixed greyed entry "域已开启免打扰".
    [[nodiscard]] static ContextMenuAction disabled();
    [[nodiscard]] static ContextMenuAction emptyArea();
    [[nodiscard]] static ContextMenuAction emptyChannel();

    [[nodiscard]] static quint64 nextId();
};

/// Which entry a hover-state holder is about, and how.
struct ContextMenuActionState {
    quint64 entry = 0;
    bool isPressing = false;
    bool isHovering = false;
    friend bool operator==(const ContextMenuActionState &, const ContextMenuActionState &) = default;
};

/// The text-to-icon table of standard menu entries.
class ContextMenuBase {
public:
    /// The icon's asset path for a menu text, or empty when the table has none.
    [[nodiscard]] static QString iconFor(const QString &name);
};

} // namespace select_ui
