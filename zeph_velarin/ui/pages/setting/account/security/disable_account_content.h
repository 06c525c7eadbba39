#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

namespace ui {
class ConfirmWidget;
class DialogRoute;
class RadioIcon;
} // namespace ui

namespace zeph {

class SignOutCubit;

/// The account deletion confirmation: the cooling-off text, the agreement tick with its link,
/// "取消" and "注销账号", the latter enabled only while the agreement is ticked. "取消" closes
/// the route with false, "注销账号" with true.
class DisableAccountContent final : public QWidget {
    Q_OBJECT
public:
    /// `openUrl`: opens the agreement page (none: the default browser).
    DisableAccountContent(QString siteUrl, std::function<void(const QUrl &)> openUrl = {}, QWidget *parent = nullptr);

    /// The account-deletion agreement page of the service's site.
    [[nodiscard]] static QUrl agreementUrl(const QString &siteUrl);

    [[nodiscard]] SignOutCubit &cubit() const { return *m_cubit; }
    [[nodiscard]] ui::ConfirmWidget *confirm() const { return m_confirm; }
    [[nodiscard]] ui::RadioIcon *radio() const { return m_radio; }
    /// Opens the agreement page, as a tap on the link does.
    void openAgreement() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SignOutCubit *m_cubit = nullptr;
    ui::ConfirmWidget *m_confirm = nullptr;
    ui::RadioIcon *m_radio = nullptr;
    QUrl m_agreement;
    std::function<void(const QUrl &)> m_openUrl;
};

} // namespace zeph
