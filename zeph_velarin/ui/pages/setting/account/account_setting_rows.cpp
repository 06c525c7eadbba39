#include "ui/pages/setting/account/account_setting_rows.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/bloc/user/user_state.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

AccountValueRow::AccountValueRow(Props props, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_caption = new ui::FixedText({.text = {}, .style = AppTextStyle::of(14, 500, AppColors::textSecondary), .height = 20, .maxLines = 1});
    column->addWidget(m_caption);
    m_line = new QHBoxLayout;
    m_line->setContentsMargins(0, 0, 0, 0);
    m_line->setSpacing(8);
    m_value = new ui::FixedText({.text = {}, .style = AppTextStyle::of(16, 400, AppColors::textStandard), .maxLines = 1});
    m_line->addWidget(m_value, 1);
    m_button = new ui::BoxedText({.text = {}, .height = 24});
    m_line->addWidget(m_button, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(m_line);
    setProps(std::move(props));
}

void AccountValueRow::setProps(Props props)
{
    m_props = std::move(props);
    m_caption->setProps({.text = m_props.caption, .style = AppTextStyle::of(14, 500, AppColors::textSecondary), .height = 20, .maxLines = 1});
    m_value->setProps({.text = m_props.value, .style = AppTextStyle::of(16, 400, AppColors::textStandard), .maxLines = m_props.valueLines});
    const bool enabled = bool(m_props.action);
    const QRgb colour = !enabled ? AppColors::textSecondary : m_props.warning ? AppColors::error : AppColors::textHighlight;
    ui::BoxedTextProps button{.text = m_props.button, .style = AppTextStyle::of(14, 400, colour), .height = 24};
    button.disabled = !enabled;
    button.action = m_props.action;
    m_button->setProps(button);
    m_button->setAccessibleName(m_props.button);
}

QString PhoneSettingRow::maskedPhone(const QString &phone)
{
    if (phone.size() < 11) {
        return QStringLiteral("加载中");
    }
    return phone.left(3) + QStringLiteral(" •••• ") + phone.mid(7);
}

PhoneSettingRow::PhoneSettingRow(std::function<void()> onTap, QWidget *parent)
    : AccountValueRow({.caption = QStringLiteral("手机号"), .value = QStringLiteral("加载中"), .button = QStringLiteral("修改手机号"), .action = onTap},
                      parent)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("phoneSettingRow"));
}

void PhoneSettingRow::render(const UserState &state)
{
    setProps({.caption = QStringLiteral("手机号"), .value = maskedPhone(state.phone), .button = QStringLiteral("修改手机号"), .action = m_onTap});
}

PasswordSettingRow::PasswordSettingRow(std::function<void()> onTap, QWidget *parent)
    : AccountValueRow({}, parent)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("passwordSettingRow"));
    render(UserState{});
}

void PasswordSettingRow::render(const UserState &state)
{
    setProps({.caption = QStringLiteral("密码"),
              .value = state.passwordSet ? QStringLiteral("••••••") : QStringLiteral("未设置密码"),
              .button = state.passwordSet ? QStringLiteral("修改密码") : QStringLiteral("设置密码"),
              .action = m_onTap});
}

WxBindingSettingRow::WxBindingSettingRow(std::function<void(bool)> onTap, QWidget *parent)
    : AccountValueRow({}, parent)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("wxBindingSettingRow"));
    line()->insertWidget(0, new ui::FixedIcon({.source = QStringLiteral("assets/vectors/setting/wechat.svg"), .size = 20, .stateImages = true}));
    render(UserState{});
}

void WxBindingSettingRow::render(const UserState &state)
{
    const bool bound = state.isBindingWx();
    QString value = QStringLiteral("微信账号");
    if (!state.wxNickname.isEmpty()) {
        value += QStringLiteral("    ID: ") + state.wxNickname;
    }
    std::function<void()> action;
    if (m_onTap) {
        action = [tap = m_onTap, bound] { tap(bound); };
    }
    setProps({.caption = QStringLiteral("第三方账号"), .value = value, .button = bound ? QStringLiteral("解绑") : QStringLiteral("绑定"), .action = action});
}

DisableAccountRow::DisableAccountRow(std::function<void()> onTap, QWidget *parent)
    : AccountValueRow({.caption = QStringLiteral("注销账号"), .value = kNotice, .button = QStringLiteral("注销账号"), .action = std::move(onTap), .warning = true},
                      parent)
{
    setObjectName(QStringLiteral("disableAccountRow"));
}

} // namespace zeph
