#include "ui/pages/area/area_setting/area_setting.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/permission/permission_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/bloc/user/current_user_source.h"
#include "uikit/boxed_rows/boxed_text_with_icon_back.h"
#include "ui/pages/area/area_setting/area_setting_header.h"
#include "ui/pages/area/area_setting/base_info.h"
#include "ui/pages/area/area_setting/identity.h"
#include "ui/pages/chat/send_bar/message_actions_mixin.h"
#include "uikit/settings/setting_button_text.h"
#include "uikit/settings/setting_main_header.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

namespace {

/// What a page shows while the feature behind it is not built yet.
QWidget *notOpenYet(const QString &what)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("areaSettingNotYet"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(48, 24, 48, 0);
    layout->addWidget(new ui::FixedText(
        {.text = what + QStringLiteral("暂未开放"), .style = AppTextStyle::of(16, 400, AppColors::textSecondary), .height = 24}));
    layout->addStretch(1);
    return page;
}

/// The left column's background.
class MenuColumn final : public QWidget {
public:
    MenuColumn()
    {
        setObjectName(QStringLiteral("areaSettingMenu"));
        setFixedWidth(238);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgba(AppColors::bubble));
    }
};

} // namespace

AreaSetting::AreaSetting(AreaBloc &area, NavBloc &nav, Dependencies dependencies, QWidget *parent)
    : QWidget(parent)
    , m_area(&area)
    , m_nav(&nav)
    , m_dependencies(std::move(dependencies))
{
    setObjectName(QStringLiteral("areaSetting"));
    if (area.state().canOpenAreaSettings()) {
        m_selected = area.state().ownsArea() ? SelectedMenu::baseInfo : SelectedMenu::identity;
    }
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_menu = new MenuColumn;
    m_menuLayout = new QVBoxLayout(m_menu);
    // Below the window's title band, as the other main pages.
    m_menuLayout->setContentsMargins(12, 64, 12, 12);
    m_menuLayout->setSpacing(2);
    row->addWidget(m_menu);
    auto *right = new QWidget;
    m_right = new QVBoxLayout(right);
    m_right->setContentsMargins(0, 40, 0, 0);
    m_right->setSpacing(0);
    row->addWidget(right, 1);
    connect(&area, &bloc::BlocBase::stateChanged, this, &AreaSetting::renderMenu);
    connect(&nav, &bloc::BlocBase::stateChanged, this, &AreaSetting::renderMenu);
    if (m_dependencies.user) {
        auto refreshing = m_dependencies.user->refresh(); // started, not awaited
    }
    renderMenu();
    renderPage();
}

MyAreasBloc *AreaSetting::myAreas() const
{
    if (m_dependencies.myAreas) {
        return m_dependencies.myAreas();
    }
    MainBlocsProvider *tree = m_dependencies.tree.data();
    return tree ? &tree->myAreasBloc() : nullptr;
}

bool AreaSetting::refusedByLock()
{
    if (m_nav && m_nav->state().isLock) {
        m_nav->add(NavChangeLockResultAndShake{NavBloc::kLockWarning});
        return true;
    }
    return false;
}

void AreaSetting::choose(SelectedMenu menu)
{
    if (refusedByLock() || !m_area) {
        return;
    }
    m_selected = menu;
    renderMenu();
    renderPage();
}

void AreaSetting::chooseDelete()
{
    if (refusedByLock() || !m_area) {
        return;
    }
    if (const AreaSettingSlots &pages = m_dependencies.pages; pages.deleteArea) {
        pages.deleteArea(this, *m_area, m_dependencies.tree.data());
    } else {
        ToastService::info(QStringLiteral("删除域暂未开放"));
    }
    // Behind the dialog the ban list shows.
    m_selected = SelectedMenu::banned;
    renderMenu();
    renderPage();
}

void AreaSetting::back()
{
    // The navigation holder refuses it, with the shake, while the lock is on.
    if (m_nav && !m_nav->isClosed() && m_area) {
        m_nav->add(NavChanged{QStringLiteral("/area/detail?areaId=") + m_area->areaId()});
    }
}

QStringList AreaSetting::menuEntries() const
{
    return m_menuEntries;
}

void AreaSetting::renderMenu()
{
    if (!m_area || !m_nav) {
        return;
    }
    const AreaState &state = m_area->state();
    const bool tourist = !state.canOpenAreaSettings();
    const bool owner = state.ownsArea();
    const bool banned = state.canBanned();
    QStringList entries{QStringLiteral("返回")};
    if (!tourist) {
        entries << QStringLiteral("域设置");
        if (owner) {
            entries << titleOf(SelectedMenu::baseInfo);
        }
        entries << titleOf(SelectedMenu::identity) << QStringLiteral("成员管理") << titleOf(SelectedMenu::member);
        if (banned) {
            entries << titleOf(SelectedMenu::banned);
        }
        if (owner) {
            entries << QStringLiteral("删除域");
        }
    }
    const QString key = entries.join(QLatin1Char(',')) + QLatin1Char('|') + QString::number(m_selected ? int(*m_selected) : -1);
    if (key == m_menuKey) {
        return;
    }
    m_menuKey = key;
    m_menuEntries = entries;
    while (QLayoutItem *item = m_menuLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // It may be the entry being clicked.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    auto *backEntry = new ui::BoxedTextWithIconBack([this] { back(); });
    backEntry->setObjectName(QStringLiteral("areaSettingBack"));
    m_menuLayout->addWidget(backEntry);
    auto entry = [this](SelectedMenu menu) {
        auto *button = new ui::SettingButtonText(
            {.text = titleOf(menu), .icon = iconOf(menu), .selected = m_selected == menu, .onTap = [this, menu] { choose(menu); }});
        m_menuLayout->addWidget(button);
    };
    if (!tourist) {
        m_menuLayout->addWidget(new ui::SettingMainHeader(QStringLiteral("域设置")));
        if (owner) {
            entry(SelectedMenu::baseInfo);
        }
        entry(SelectedMenu::identity);
        m_menuLayout->addWidget(new ui::SettingMainHeader(QStringLiteral("成员管理")));
        entry(SelectedMenu::member);
        if (banned) {
            entry(SelectedMenu::banned);
        }
        if (owner) {
            m_menuLayout->addWidget(new ui::SettingButtonText({.text = QStringLiteral("删除域"),
                                                               .icon = QStringLiteral("assets/vectors/eraser.svg"),
                                                               .onTap = [this] { chooseDelete(); },
                                                               .warning = true}));
        }
    }
    m_menuLayout->addStretch(1);
}

QWidget *AreaSetting::buildPage(SelectedMenu menu)
{
    AreaBloc &area = *m_area;
    const AreaSettingSlots &pages = m_dependencies.pages;
    switch (menu) {
    case SelectedMenu::baseInfo:
        return new BaseInfo(area, [self = QPointer<const AreaSetting>(this)] { return self ? self->myAreas() : nullptr; },
                            m_dependencies.user, nullptr, *m_dependencies.images);
    case SelectedMenu::identity: {
        const QList<AreaRole> &roles = area.state().roles;
        auto *page = new QWidget;
        auto *permission = new PermissionBloc(area.session().identity(), area.state().level,
                                              roles.isEmpty() ? AreaRole{} : roles.first(), page);
        m_permission = permission;
        QPointer<NavBloc> nav = m_nav;
        // The lock is on exactly while the edited items differ from the snapshot.
        connect(permission, &bloc::BlocBase::stateChanged, page, [permission, nav] {
            if (nav && !nav->isClosed()) {
                nav->add(NavChangeLock{!permission->isEqual()});
            }
        });
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        std::function<void(QWidget *)> offerMembership;
        if (m_dependencies.membership) {
            offerMembership = [membership = m_dependencies.membership, tree = m_dependencies.tree](QWidget *context) {
                auto offering = membership->showVipDialog(context, tree.data()); // started, not awaited
                Q_UNUSED(offering);
            };
        }
        layout->addWidget(new Identity(area, *m_nav, *permission, m_dependencies.user, std::move(offerMembership)));
        return page;
    }
    case SelectedMenu::member:
        return pages.memberPage ? pages.memberPage(area, m_dependencies.tree.data()) : notOpenYet(titleOf(menu));
    case SelectedMenu::banned:
        return pages.bannedPage ? pages.bannedPage(area, m_dependencies.tree.data()) : notOpenYet(titleOf(menu));
    }
    return nullptr;
}

void AreaSetting::renderPage()
{
    // The roles page's holder ends with its page, before any late answer of it lands.
    if (m_permission) {
        m_permission->close();
    }
    while (QLayoutItem *item = m_right->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_permission = nullptr;
    if (!m_selected || !m_area) {
        auto *none = new ui::FixedText({.text = QStringLiteral("你没有管理该域的权限"),
                                        .style = AppTextStyle::of(16, 400, AppColors::textSecondary),
                                        .height = 24});
        m_right->addSpacing(24);
        m_right->addWidget(none, 0, Qt::AlignHCenter);
        m_right->addStretch(1);
        m_page = none;
        return;
    }
    m_right->addWidget(new AreaSettingHeader(*m_selected));
    QWidget *page = buildPage(*m_selected);
    m_right->addWidget(page, 1);
    m_page = page;
}

PermissionBloc *AreaSetting::permissionBloc() const
{
    return m_permission;
}

} // namespace zeph
