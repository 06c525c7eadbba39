#pragma once

#include "ui/pages/area/area_setting/selected_menu.h"

#include <QWidget>

namespace ui {
class TextTitle;
}

namespace zeph {

/// The title row above an area settings page: its icon and its title in large type.
class AreaSettingHeader final : public QWidget {
    Q_OBJECT
public:
    explicit AreaSettingHeader(SelectedMenu selected, QWidget *parent = nullptr);
    [[nodiscard]] SelectedMenu selected() const { return m_selected; }
    [[nodiscard]] ui::TextTitle *title() const { return m_title; }

private:
    SelectedMenu m_selected;
    ui::TextTitle *m_title;
};

} // namespace zeph
