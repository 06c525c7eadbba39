#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class BoxedText;
} // namespace ui

namespace zeph {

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

} // namespace zeph
