#include "select/select.h"

#include "app_theme/theme_data_helper.h"
#include "uikit/overlay/build_context_ext.h"

namespace select_ui {

SelectControl::SelectControl(QWidget *parent) : QWidget(parent)
{
    m_field = new SelectInput({}, this);
    m_menu = new ContextMenuMixin(this);
}

void SelectControl::resizeEvent(QResizeEvent *)
{
    m_field->setGeometry(rect());
}

void SelectControl::setState(QList<SelectEntry> entries, std::optional<QString> valueText, bool enabled, int visibleRows,
                             bool underline, const QString &placeholder)
{
    m_entries = std::move(entries);
    m_visibleRows = visibleRows;
    m_field->setProps(SelectInputProps{.placeholder = placeholder,
                                       .underline = underline,
                                       .onTap = [this] { showMenus(); },
                                       .valueText = std::move(valueText),
                                       .enabled = enabled,
                                       .light = app_theme::ThemeDataHelper::lightDialog(this)});
}

std::vector<ContextMenuAction> SelectControl::toContextMenuActions(const QList<SelectEntry> &entries, bool light,
                                                                   qreal fieldWidth)
{
    std::vector<ContextMenuAction> actions;
    for (const auto &entry : entries) {
        actions.push_back(ContextMenuAction::make(entry.label, ContextMenuActionOptions{
                                                                   .hint = entry.description,
                                                                   .ignoring = entry.description.isEmpty(),
                                                                   .isLight = light,
                                                                   .isSelected = entry.isSelected,
                                                                   .maxTextWidth = fieldWidth,
                                                                   .onTap = entry.onTap,
                                                                   .prefix = entry.icon,
                                                               }));
    }
    return actions;
}

void SelectControl::showMenus()
{
    if (!isVisible()) {
        return;
    }
    const bool light = app_theme::ThemeDataHelper::lightDialog(this);
    const auto anchor = ui::BuildContextExt::toGlobalLeftBottom(m_field);
    const auto size = ui::BuildContextExt::renderSize(m_field);
    if (!anchor || !size) {
        return;
    }
    m_menu->showContextMenu(*anchor, toContextMenuActions(m_entries, light, size->width()),
                            ContextMenuOptions{.isLight = light,
                                               .link = m_field,
                                               .maxHeight = m_visibleRows * kRowHeight + 4,
                                               .menuWidth = size->width(),
                                               .popMode = PopMode::offsetMode});
}

} // namespace select_ui
