#pragma once

#include <QWidget>

class QHBoxLayout;

#include <functional>

namespace ui {
class BoxedText;
class FixedText;
} // namespace ui

namespace zeph {

struct UserState;

/// A row of the account page: a caption above a line with a value at the left and a text
/// button at the right. A row without an action shows its button disabled.
class AccountValueRow : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString caption;
        QString value;
        int valueLines = 1;
        QString button;
        std::function<void()> action;
        bool warning = false;
    };

    explicit AccountValueRow(Props props, QWidget *parent = nullptr);
    void setProps(Props props);
    [[nodiscard]] const Props &props() const { return m_props; }
    [[nodiscard]] ui::FixedText *valueText() const { return m_value; }
    [[nodiscard]] ui::BoxedText *button() const { return m_button; }

protected:
    /// Room at the left of the value for a row's own marks.
    [[nodiscard]] QHBoxLayout *line() const { return m_line; }

private:
    Props m_props;
    ui::FixedText *m_caption;
    ui::FixedText *m_value;
    ui::BoxedText *m_button;
    QHBoxLayout *m_line;
};

// The rows below add no signals: only the base is a QObject class.

/// "手机号": "加载中" until the phone has 11 characters, then the first three, " •••• " and
/// the last four.
class PhoneSettingRow final : public AccountValueRow {
public:
    PhoneSettingRow(std::function<void()> onTap, QWidget *parent = nullptr);
    void render(const UserState &state);
    [[nodiscard]] static QString maskedPhone(const QString &phone);

private:
    std::function<void()> m_onTap;
};

/// "密码": six bullets and "修改密码", or "未设置密码" and "设置密码".
class PasswordSettingRow final : public AccountValueRow {
public:
    PasswordSettingRow(std::function<void()> onTap, QWidget *parent = nullptr);
    void render(const UserState &state);

private:
    std::function<void()> m_onTap;
};

/// "第三方账号": the WeChat mark and "微信账号", "ID: " and the nickname when known, "解绑" or
/// "绑定".
class WxBindingSettingRow final : public AccountValueRow {
public:
    WxBindingSettingRow(std::function<void(bool bound)> onTap, QWidget *parent = nullptr);
    void render(const UserState &state);

private:
    std::function<void(bool)> m_onTap;
};

/// "注销账号" with its notice and the warning button.
class DisableAccountRow final : public AccountValueRow {
public:
    static inline const QString kNotice = QStringLiteral("申请注销账号后有7天的冷静期，7天内登录此账号即视作撤回申请");
    explicit DisableAccountRow(std::function<void()> onTap, QWidget *parent = nullptr);
};

} // namespace zeph
