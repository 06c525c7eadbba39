#pragma once

#include "ui/pages/setting/settings_shell_scope.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

/// The settings page stack: the page of the current route and only that one exists; a route
/// change to another page builds it and drops the one it leaves (each page starts afresh when
/// shown again). A route of no page ("/setting" alone) keeps the page shown; the first show
/// lands on the route's page (the account page when the route names none).
class SettingDetailPages final : public QWidget {
    Q_OBJECT

public:
    explicit SettingDetailPages(SettingsShellScope scope, QWidget *parent = nullptr);

    [[nodiscard]] SelectSetting shownPage() const { return m_shown; }
    [[nodiscard]] QWidget *shownWidget() const { return m_page; }
    /// How many pages were built so far (a page built again counts again).
    [[nodiscard]] int builds() const { return m_builds; }

private:
    void follow();
    void show(SelectSetting page);

    SettingsShellScope m_scope;
    SelectSetting m_shown = SelectSetting::account;
    QPointer<QWidget> m_page;
    int m_builds = 0;
};

/// A settings page that has not been built yet: the section's name on the page's ground.
class SettingSectionPage final : public QWidget {
    Q_OBJECT

public:
    explicit SettingSectionPage(QString section, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_section;
};

} // namespace zeph
