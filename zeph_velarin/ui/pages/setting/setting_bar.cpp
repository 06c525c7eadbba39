#include "ui/pages/setting/setting_bar.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "app_theme/theme_data.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/user/user_bloc.h"
#include "uikit/boxed_rows/boxed_button_text_with_icon.h"
#include "uikit/boxed_rows/boxed_text_with_icon_back.h"
#include "uikit/settings/setting_button_text.h"
#include "uikit/settings/setting_main_header.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace zeph {

namespace {

constexpr int kTopInset = 84;

} // namespace

SettingBar::SettingBar(SettingsShellScope scope, QWidget *parent)
    : QWidget(parent)
    , m_scope(std::move(scope))
{
    setObjectName(QStringLiteral("SettingBar"));
    auto *column = new QVBoxLayout(this);
    // Below the window's logo, which reaches over the page's top-left corner.
    column->setContentsMargins(12, kTopInset, 12, 12);
    column->setSpacing(4);

    QPointer<NavBloc> nav(m_scope.nav);
    auto *back = new ui::BoxedTextWithIconBack([nav] {
        if (nav) {
            nav->add(NavBack{});
        }
    });
    back->setObjectName(QStringLiteral("settingBack"));
    column->addWidget(back, 0, Qt::AlignLeft);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("SettingsList"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme{}));
    scroll->viewport()->setAutoFillBackground(false);
    auto *list = new QWidget;
    list->setAutoFillBackground(false);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    QPointer<SettingBar> self(this);
    const auto fetchUser = [self] {
        if (self && self->m_scope.user && !self->m_scope.user->isClosed()) {
            self->m_scope.user->add(UserFetchInfo{});
        }
    };
    const auto go = [self](SelectSetting page) {
        return [self, page] {
            if (self) {
                self->goSetting(page);
            }
        };
    };
    using S = SelectSetting;
    rows->addWidget(new ui::SettingMainHeader(QStringLiteral("用户设置")));
    addEntry(rows, {S::account, QStringLiteral("账号设置"), QStringLiteral("assets/vectors/person.svg"), false, false,
                    [fetchUser, go] { fetchUser(); go(S::account)(); }});
    addEntry(rows, {S::privacy, QStringLiteral("隐私设置"), QStringLiteral("assets/vectors/Incognito.svg"), false, false,
                    go(S::privacy)});
    addEntry(rows, {S::invitationRewards, QStringLiteral("邀请有礼"), QStringLiteral("assets/vectors/invitations_rewards.svg"),
                    false, false, [self, go] {
                        if (self && self->m_scope.fetchRewards) {
                            self->m_scope.fetchRewards();
                        }
                        go(S::invitationRewards)();
                    }});
    rows->addWidget(new ui::SettingMainHeader(QStringLiteral("会员中心")));
    addEntry(rows, {S::vip, QStringLiteral("星澜域"), QStringLiteral("assets/vectors/menu_icon.svg"), true, false,
                    [fetchUser, go] { fetchUser(); go(S::vip)(); }});
    rows->addWidget(new ui::SettingMainHeader(QStringLiteral("应用设置")));
    addEntry(rows, {S::voice, QStringLiteral("语音设置"), QStringLiteral("assets/vectors/mic.svg"), false, false, go(S::voice)});
    addEntry(rows, {S::notification, QStringLiteral("通知设置"), QStringLiteral("assets/vectors/notification.svg"), false,
                    false, go(S::notification)});
    addEntry(rows, {S::changeLog, QStringLiteral("更新记录"), QStringLiteral("assets/vectors/change_log.svg"), false, false,
                    go(S::changeLog)});
    addEntry(rows, {S::system, QStringLiteral("系统设置"), QStringLiteral("assets/vectors/settings.svg"), false, false,
                    go(S::system)});
    addEntry(rows, {std::nullopt, QStringLiteral("退出登录"), QStringLiteral("assets/vectors/login_out.svg"), false, true,
                    [self] {
                        if (self && self->m_scope.signOut) {
                            self->m_scope.signOut(self);
                        }
                    }});
    rows->addStretch(1);

    auto *version = new ui::FixedText(
        {.text = m_scope.versionLine, .style = app_theme::AppTextStyle::of(12, 400, app_theme::AppColors::textFaint)});
    version->setObjectName(QStringLiteral("settingVersion"));
    column->addWidget(version);

    if (m_scope.nav != nullptr) {
        connect(m_scope.nav, &bloc::BlocBase::stateChanged, this, &SettingBar::refresh);
    }
    refresh();
}

void SettingBar::addEntry(QLayout *layout, Entry entry)
{
    entry.widget = new ui::SettingButtonText({.text = entry.text,
                                              .icon = entry.icon,
                                              .selected = false,
                                              .onTap = entry.onTap,
                                              .warning = entry.warning,
                                              .keepIconColors = entry.keepIconColors});
    entry.widget->setObjectName(QStringLiteral("settingEntry-") + entry.text);
    entry.widget->button()->setObjectName(QStringLiteral("settingEntryButton-") + entry.text);
    layout->addWidget(entry.widget);
    m_entries.append(std::move(entry));
}

ui::SettingButtonText *SettingBar::entry(std::optional<SelectSetting> page) const
{
    for (const Entry &entry : m_entries) {
        if (entry.page == page) {
            return entry.widget;
        }
    }
    return nullptr;
}

void SettingBar::goSetting(SelectSetting page)
{
    if (m_scope.nav != nullptr) {
        m_scope.nav->add(NavChanged{routeOf(page)});
    }
}

void SettingBar::refresh()
{
    const QString route = m_scope.nav != nullptr ? m_scope.nav->state().route : QString();
    for (Entry &entry : m_entries) {
        const bool selected = entry.page && route.startsWith(routeOf(*entry.page));
        if (selected == entry.selected) {
            continue;
        }
        entry.selected = selected;
        entry.widget->button()->setProps({.icon = entry.icon,
                                          .stateImages = entry.keepIconColors,
                                          .label = entry.text,
                                          .selected = selected,
                                          .warning = entry.warning,
                                          .action = entry.onTap});
    }
}

} // namespace zeph
