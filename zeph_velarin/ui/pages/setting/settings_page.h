#pragma once

#include "ui/pages/setting/settings_shell_scope.h"

#include <QWidget>

namespace ui {
class SettingBannerWrapper;
}

namespace zeph {

class SettingBar;
class SettingDetailPages;

/// The page of every "/setting" route: the side bar at the left; at the right the current
/// section's title row above the page stack. Kept alive while the main window shows another
/// page, so the side bar and the open page survive.
class SettingsPage final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBarWidth = 232;

    explicit SettingsPage(SettingsShellScope scope, QWidget *parent = nullptr);

    [[nodiscard]] SettingBar *bar() const { return m_bar; }
    [[nodiscard]] SettingDetailPages *pages() const { return m_pages; }
    [[nodiscard]] ui::SettingBannerWrapper *banner() const { return m_banner; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void followTitle();

    NavBloc *m_nav;
    SettingBar *m_bar;
    ui::SettingBannerWrapper *m_banner;
    SettingDetailPages *m_pages;
};

} // namespace zeph
