#pragma once
// The small rows of the login pages: agreement line, auto-login switch, WeChat button, the
// account's avatar box, the row of a page's main button, the "password set" report and the
// shared 630x380 background.

#include <QWidget>

#include <functional>

namespace ui {
class BoxedText;
class RadioIcon;
} // namespace ui

namespace zeph {

class AuthBloc;

/// A small grey dot and "登录即代表同意《用户协议》与《隐私政策》"; a tap on the first words flips
/// the value (nothing on the row shows it); the two titles open the site's pages.
class AgreementRow final : public QWidget {
    Q_OBJECT
public:
    AgreementRow(bool checked, std::function<void(bool)> onChanged, QString siteUrl, QWidget *parent = nullptr);
    void setChecked(bool checked) { m_checked = checked; }
    [[nodiscard]] ui::BoxedText *consentText() const { return m_consent; }
    /// Test-only: where the links go instead of the default browser.
    static void setOpenUrlForTest(std::function<void(const QUrl &)> open);

private:
    bool m_checked;
    std::function<void(bool)> m_onChanged;
    ui::BoxedText *m_consent = nullptr;
};

class AgreementRowWrapper final : public QWidget {
    Q_OBJECT
public:
    AgreementRowWrapper(AuthBloc &auth, QString siteUrl, QWidget *parent = nullptr);
    [[nodiscard]] AgreementRow *row() const { return m_row; }

private:
    AgreementRow *m_row = nullptr;
};

/// The radio mark and "自动登录"; a tap on either reports the opposite value.
class AutoLoginToggle final : public QWidget {
    Q_OBJECT
public:
    AutoLoginToggle(bool value, std::function<void(bool)> onChanged, QWidget *parent = nullptr);
    void setValue(bool value);
    [[nodiscard]] bool value() const { return m_value; }
    [[nodiscard]] ui::BoxedText *label() const { return m_label; }

private:
    bool m_value;
    std::function<void(bool)> m_onChanged;
    ui::RadioIcon *m_mark = nullptr;
    ui::BoxedText *m_label = nullptr;
};

class AutoLoginToggleWrapper final : public QWidget {
    Q_OBJECT
public:
    explicit AutoLoginToggleWrapper(AuthBloc &auth, QWidget *parent = nullptr);
    [[nodiscard]] AutoLoginToggle *toggle() const { return m_toggle; }

private:
    AutoLoginToggle *m_toggle = nullptr;
};

/// The WeChat sign-in button.
class ThirdPartyLoginRow final : public QWidget {
    Q_OBJECT
public:
    explicit ThirdPartyLoginRow(AuthBloc &auth, QWidget *parent = nullptr);
};

/// The account's avatar, 84 across, centred in a 100x100 box.
class UserItemRow final : public QWidget {
    Q_OBJECT
public:
    explicit UserItemRow(const QString &avatar, QWidget *parent = nullptr);
};

/// A 36-high row whose children are spread with the free space between them.
class InputButtonRow final : public QWidget {
    Q_OBJECT
public:
    explicit InputButtonRow(const QList<QWidget *> &children, QWidget *parent = nullptr);
};

/// "设置成功" with the success picture and "进入主界面", which calls back with the stored value.
class LoginPasswordModificationReport final : public QWidget {
    Q_OBJECT
public:
    LoginPasswordModificationReport(std::function<void(bool)> onEnter, bool value, QWidget *parent = nullptr);
};

/// The 630x380 dark area; the page sits in a 630x380 box at the top right, an optional overlay
/// above it.
class LoginBackground final : public QWidget {
    Q_OBJECT
public:
    explicit LoginBackground(QWidget *page, QWidget *overlay = nullptr, bool rounded = true, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_page;
    QWidget *m_overlay;
    bool m_rounded;
};

} // namespace zeph
