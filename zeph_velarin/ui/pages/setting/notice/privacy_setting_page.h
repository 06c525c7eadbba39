#pragma once

#include <QList>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <utility>

namespace ui {
class FixedText;
class GradientSlider;
} // namespace ui

namespace zeph {

class NotificationSettingBloc;
class PrivacySettingBloc;
class ToggleSetting;

/// "/setting/privacy": who may message or befriend the user, and the agreement links.
class PrivacySettingPage final : public QWidget {
    Q_OBJECT

public:
    /// `siteUrl`: the service's web site; `openUrl` opens a link (the default browser).
    PrivacySettingPage(PrivacySettingBloc &bloc, QString siteUrl, std::function<void(const QUrl &)> openUrl,
                       QWidget *parent = nullptr);
    [[nodiscard]] const QList<ToggleSetting *> &rows() const { return m_rows; }
    /// Follows a link of the agreement line ("service" or "privacy").
    void openAgreement(const QString &which) const;

private:
    void rebuild();

    QPointer<PrivacySettingBloc> m_bloc;
    QString m_siteUrl;
    std::function<void(const QUrl &)> m_openUrl;
    QList<ToggleSetting *> m_rows;
};

} // namespace zeph
