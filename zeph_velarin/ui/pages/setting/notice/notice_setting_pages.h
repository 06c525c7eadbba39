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

/// "提示音量": the tone volume on a 0 to 100 slider showing its whole value above the thumb;
/// moves follow at once, the release is kept.
class ToneVolumeSetting final : public QWidget {
    Q_OBJECT

public:
    explicit ToneVolumeSetting(NotificationSettingBloc &bloc, QWidget *parent = nullptr);
    [[nodiscard]] ui::GradientSlider *slider() const { return m_slider; }
    void rebuild();

private:
    QPointer<NotificationSettingBloc> m_bloc;
    ui::GradientSlider *m_slider;
};

/// "/setting/notification": the tone volume and the three groups of sound switches; a switch
/// moves only when the holder's new state arrives.
class NotificationSettingPage final : public QWidget {
    Q_OBJECT

public:
    explicit NotificationSettingPage(NotificationSettingBloc &bloc, QWidget *parent = nullptr);
    [[nodiscard]] ToneVolumeSetting *volume() const { return m_volume; }
    /// The rows in page order, with their labels.
    [[nodiscard]] const QList<ToggleSetting *> &rows() const { return m_rows; }

private:
    void rebuild();

    QPointer<NotificationSettingBloc> m_bloc;
    ToneVolumeSetting *m_volume;
    QList<ToggleSetting *> m_rows;
};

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

/// Installs both pages on their settings routes.
void installNoticeSettingPages();

} // namespace zeph
