#include "ui/pages/setting/setting_detail_pages.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/user/user_bloc.h"
#include "uikit/accessibility/painted_text.h"

#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

SettingDetailPages::SettingDetailPages(SettingsShellScope scope, QWidget *parent)
    : QWidget(parent)
    , m_scope(std::move(scope))
{
    setObjectName(QStringLiteral("SettingDetailPages"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The running games are listed fresh for the playing-state section.
    if (m_scope.user && !m_scope.user->isClosed()) {
        m_scope.user->add(UserInfoGetWindowTitleAndExe{});
    }
    const QString route = m_scope.nav != nullptr ? m_scope.nav->state().route : QString();
    show(settingPageForRoute(route).value_or(SelectSetting::account));
    if (m_scope.nav != nullptr) {
        connect(m_scope.nav, &bloc::BlocBase::stateChanged, this, &SettingDetailPages::follow);
    }
}

void SettingDetailPages::follow()
{
    if (m_scope.nav == nullptr) {
        return;
    }
    const QString route = m_scope.nav->state().route;
    if (!route.startsWith(QLatin1String("/setting"))) {
        return;
    }
    const std::optional<SelectSetting> page = settingPageForRoute(route);
    if (page && (*page != m_shown || m_page == nullptr)) {
        show(*page);
    }
}

void SettingDetailPages::show(SelectSetting page)
{
    const auto &build = m_scope.pages[static_cast<std::size_t>(page)];
    QWidget *next = build ? build() : nullptr;
    if (next == nullptr) {
        next = new SettingSectionPage(sectionNameOf(page));
    }
    ++m_builds;
    m_shown = page;
    QWidget *old = m_page;
    m_page = next;
    layout()->addWidget(next);
    if (old != nullptr) {
        // Hidden at once, deleted once the event that led here (perhaps its own click) is done.
        old->hide();
        layout()->removeWidget(old);
        old->deleteLater();
    }
    next->show();
}

SettingSectionPage::SettingSectionPage(QString section, QWidget *parent)
    : QWidget(parent)
    , m_section(std::move(section))
{
    setObjectName(QStringLiteral("settingSectionPage-") + m_section);
}

void SettingSectionPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor::fromRgba(app_theme::AppColors::textSecondary));
    painter.setFont(app_theme::AppTextStyle::of(20, 400, app_theme::AppColors::textSecondary).font());
    painter.drawText(rect(), Qt::AlignCenter, m_section);
    ui::accessibility::notePaintedText(painter, m_section);
}

} // namespace zeph
