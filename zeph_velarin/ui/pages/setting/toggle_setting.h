#pragma once

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"

#include <QWidget>

#include <functional>

namespace ui {
class CustomerSwitch;
class FixedText;
} // namespace ui

namespace zeph {

struct ToggleSettingProps {
    QString label;
    bool value = false;
    /// Called with the switch's new value; the switch moves when the owner passes it back.
    std::function<void(bool)> onChange;
    int maxWidth = 566;
    app_theme::AppTextStyle labelStyle = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textStandard);
};

/// A labelled on/off row, 22 high: the label at the left (one line, cut with an ellipsis), the
/// switch at the right edge.
class ToggleSetting final : public QWidget {
    Q_OBJECT

public:
    explicit ToggleSetting(ToggleSettingProps props, QWidget *parent = nullptr);
    void setProps(ToggleSettingProps props);
    [[nodiscard]] ui::CustomerSwitch *toggle() const { return m_switch; }
    [[nodiscard]] ui::FixedText *label() const { return m_label; }

private:
    ToggleSettingProps m_props;
    ui::FixedText *m_label;
    ui::CustomerSwitch *m_switch;
};

} // namespace zeph
