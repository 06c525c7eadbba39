#pragma once

#include "select/context_menu_item_row.h"
#include "select/context_menu_mixin.h"
#include "select/scale_effect.h"

#include <QPointer>
#include <QVariantAnimation>

namespace ui {
class TransparentPointerMaskLayer;
}

namespace select_ui {

/// The first-level panel in the overlay, with its opening animation and its outside-press layer.
class ContextMainWidget : public QWidget {
    Q_OBJECT
public:
    ContextMainWidget(ContextMenuMixin *mixin, QWidget *window);
    ~ContextMainWidget() override;

    /// Rebuilds the rows from the entries and the filter.
    void rebuild();
    /// Moves the panel to its place (after a rebuild, or when the linked control moves).
    void reposition();
    void setPlacement(const FirstLevelPlacement &placement);
    [[nodiscard]] ContextMenuItemList *list() const { return m_list; }
    [[nodiscard]] QList<ContextMenuItemRow *> rows() const;
    /// The opening animation's current scale (0 to 1).
    [[nodiscard]] qreal scale() const { return m_effect->scale(); }
    [[nodiscard]] ValueNotifier<QString> *filter() const { return m_filter; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateRowStates();
    ContextMenuMixin *m_mixin;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_link;
    QPointer<ValueNotifier<QString>> m_filter;
    ContextMenuItemList *m_list = nullptr;
    ScaleEffect *m_effect = nullptr;
    QVariantAnimation *m_animation = nullptr;
    ui::TransparentPointerMaskLayer *m_outsidePress = nullptr;
    FirstLevelPlacement m_placement;
};

} // namespace select_ui
