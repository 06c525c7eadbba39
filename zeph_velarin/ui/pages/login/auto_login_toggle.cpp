#include "ui/pages/login/auto_login_toggle.h"

#include "app_theme/app_colors.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/pages/login/login_row_parts.h"
#include "uikit/small_views/radio_icon.h"

namespace zeph {

namespace {

using zeph::login_row_parts::small;
using zeph::login_row_parts::rowLayout;

} // namespace

// ---- auto-login ----

AutoLoginToggle::AutoLoginToggle(bool value, std::function<void(bool)> onChanged, QWidget *parent)
    : QWidget(parent)
    , m_value(value)
    , m_onChanged(std::move(onChanged))
{
    setFixedWidth(78);
    auto *layout = rowLayout(this, 4);
    const auto flip = [this] {
        if (m_onChanged) {
            m_onChanged(!m_value);
        }
    };
    m_mark = new ui::RadioIcon(value, [flip](bool) { flip(); }, ui::RadioIconSize::mini, this);
    m_label = new ui::BoxedText({.text = QStringLiteral("自动登录"), .style = small(app_theme::AppColors::textSecondary), .action = flip}, this);
    layout->addWidget(m_mark);
    layout->addWidget(m_label);
    layout->addStretch(1);
}

void AutoLoginToggle::setValue(bool value)
{
    m_value = value;
    m_mark->setChecked(value);
}

} // namespace zeph
