#include "ui/pages/setting/settings_page.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "ui/nav/setting_pages.h"
#include "ui/pages/setting/setting_bar.h"
#include "ui/pages/setting/setting_detail_pages.h"
#include "uikit/settings/setting_banner_wrapper.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

SettingsPage::SettingsPage(SettingsShellScope scope, QWidget *parent)
    : QWidget(parent)
    , m_nav(scope.nav)
{
    setObjectName(QStringLiteral("SettingsPage"));
    auto *rail = new QHBoxLayout(this);
    rail->setContentsMargins(0, 0, 0, 0);
    rail->setSpacing(0);
    m_bar = new SettingBar(scope, this);
    m_bar->setFixedWidth(kBarWidth);
    rail->addWidget(m_bar);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(3);
    m_banner = new ui::SettingBannerWrapper({}, this);
    right->addWidget(m_banner);
    m_pages = new SettingDetailPages(std::move(scope), this);
    right->addWidget(m_pages, 1);
    rail->addLayout(right, 1);

    if (m_nav != nullptr) {
        connect(m_nav, &bloc::BlocBase::stateChanged, this, &SettingsPage::followTitle);
    }
    followTitle();
}

void SettingsPage::followTitle()
{
    if (m_nav == nullptr) {
        return;
    }
    const QString route = m_nav->state().route;
    // While another page is on screen the title stays that of the last settings route.
    if (route.startsWith(QLatin1String("/setting"))) {
        m_banner->setTitle(settingTitleForRoute(routeOf(m_pages->shownPage())));
    }
}

void SettingsPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(app_theme::AppColors::pageEmpty));
    painter.fillRect(QRect(0, 0, kBarWidth, height()), QColor::fromRgba(app_theme::AppColors::panel));
}

} // namespace zeph
