#include "ui/pages/area/area_setting/identity.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/permission/permission_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/pages/area/area_setting/area_role_basic_info.h"
#include "ui/pages/area/area_setting/permission.h"
#include "ui/pages/area/small_views/area_role_icon.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QStringList>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

Identity::Identity(AreaBloc &area, NavBloc &nav, PermissionBloc &permission, QPointer<CurrentUserSource> user,
                   std::function<void(QWidget *context)> offerMembership, QWidget *parent)
    : QWidget(parent)
    , m_area(&area)
    , m_nav(&nav)
    , m_permission(&permission)
    , m_user(std::move(user))
    , m_offerMembership(std::move(offerMembership))
    , m_lastRoleLevel(permission.state().role.level)
{
    setObjectName(QStringLiteral("identity"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 10, 48, 0);
    layout->setSpacing(0);
    layout->addSpacing(12);
    layout->addWidget(new ui::FixedText({.text = QStringLiteral("使用身份组管理你的域成员并自定义其权限"),
                                         .style = AppTextStyle::of(16, 400, AppColors::textSecondary),
                                         .height = 24,
                                         .maxLines = 1}));
    layout->addSpacing(24);
    m_roleRow = new QWidget;
    m_roleRow->setObjectName(QStringLiteral("identityRoleRow"));
    m_roleRow->setFixedSize(566, 26);
    m_roleLayout = new QHBoxLayout(m_roleRow);
    m_roleLayout->setContentsMargins(0, 0, 0, 0);
    m_roleLayout->setSpacing(0);
    layout->addWidget(m_roleRow);
    layout->addSpacing(36);
    m_tabs = new QWidget;
    m_tabs->setFixedHeight(22);
    auto *tabLayout = new QHBoxLayout(m_tabs);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->setSpacing(0);
    m_basicTab = new ui::BoxedText({.text = QStringLiteral("基本信息"), .height = 22});
    m_basicTab->setObjectName(QStringLiteral("identityBasicTab"));
    tabLayout->addWidget(m_basicTab);
    tabLayout->addSpacing(37);
    m_permissionTab = new ui::BoxedText({.text = QStringLiteral("权限"), .height = 22});
    m_permissionTab->setObjectName(QStringLiteral("identityPermissionTab"));
    tabLayout->addWidget(m_permissionTab);
    tabLayout->addStretch(1);
    layout->addWidget(m_tabs);
    connect(&area, &bloc::BlocBase::stateChanged, this, &Identity::followArea);
    connect(&permission, &bloc::BlocBase::stateChanged, this, &Identity::followPermission);
    followArea();
}

bool Identity::refusedByLock()
{
    if (m_nav && m_nav->state().isLock) {
        m_nav->add(NavChangeLockResultAndShake{NavBloc::kLockWarning});
        return true;
    }
    return false;
}

void Identity::chooseTab(int tab)
{
    if (tab == m_tab || refusedByLock()) {
        return;
    }
    if (tab == 1 && (!m_permission || m_permission->state().role.level == kTouristLevel)) {
        return;
    }
    m_tab = tab;
    renderTabs();
    renderContent();
}

void Identity::chooseRole(const QString &roleId)
{
    if (!m_area || !m_permission || m_permission->isClosed() || refusedByLock()) {
        return;
    }
    for (const AreaRole &role : m_area->state().roles) {
        if (role.id == roleId) {
            m_permission->add(ChangeSelectedRole{role});
            return;
        }
    }
}

void Identity::followArea()
{
    if (!m_area || !m_permission) {
        return;
    }
    const QList<AreaRole> &roles = m_area->state().roles;
    // Roles came after the page: the editor takes the first.
    if (m_permission->state().role.id.isEmpty() && !roles.isEmpty() && !m_permission->isClosed()) {
        m_permission->add(ChangeSelectedRole{roles.first()});
    }
    renderRoles();
    renderTabs();
    renderContent();
}

void Identity::followPermission()
{
    if (!m_permission) {
        return;
    }
    const int level = m_permission->state().role.level;
    if (level == kTouristLevel && m_lastRoleLevel != kTouristLevel) {
        m_tab = 0;
    }
    m_lastRoleLevel = level;
    renderRoles();
    renderTabs();
    renderContent();
}

void Identity::renderRoles()
{
    const QList<AreaRole> &roles = m_area->state().roles;
    const int selectedLevel = m_permission->state().role.level;
    QStringList key{QString::number(selectedLevel)};
    for (const AreaRole &role : roles) {
        key << role.id << role.name << QString::number(role.level);
    }
    const QString joined = key.join(QLatin1Char('\n'));
    if (joined == m_rolesKey) {
        return;
    }
    m_rolesKey = joined;
    while (QLayoutItem *item = m_roleLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_roleNames.clear();
    for (qsizetype i = 0; i < roles.size(); ++i) {
        const AreaRole &role = roles.at(i);
        if (i > 0) {
            m_roleLayout->addStretch(1);
        }
        auto *entry = new QWidget;
        auto *entryLayout = new QHBoxLayout(entry);
        entryLayout->setContentsMargins(0, 0, 0, 0);
        entryLayout->setSpacing(0);
        entryLayout->addWidget(new AreaRoleIcon(role.level), 0, Qt::AlignVCenter);
        entryLayout->addSpacing(6);
        const bool selected = role.level == selectedLevel;
        const QString id = role.id;
        auto *name = new ui::BoxedText({.text = role.name,
                                        .style = AppTextStyle::of(18, selected ? 700 : 500,
                                                                  selected ? AppColors::textStandard : AppColors::textSecondary),
                                        .height = 26,
                                        .maxWidth = 92,
                                        .selected = selected,
                                        .action = [this, id] { chooseRole(id); }});
        name->setObjectName(QStringLiteral("identityRole"));
        entryLayout->addWidget(name);
        m_roleLayout->addWidget(entry);
        m_roleNames.append(name);
    }
}

void Identity::renderTabs()
{
    const AreaRole &role = m_permission->state().role;
    m_tabs->setVisible(!role.id.isEmpty());
    const bool withPermission = role.level != kTouristLevel;
    auto style = [](bool current) {
        return AppTextStyle::of(14, 500, current ? AppColors::textHighlight : AppColors::textSecondary);
    };
    m_basicTab->setProps({.text = QStringLiteral("基本信息"), .style = style(m_tab == 0), .height = 22, .action = [this] {
                              chooseTab(0);
                          }});
    m_permissionTab->setVisible(withPermission);
    m_permissionTab->setProps(
        {.text = QStringLiteral("权限"), .style = style(m_tab == 1), .height = 22, .action = [this] { chooseTab(1); }});
}

void Identity::renderContent()
{
    const AreaRole &role = m_permission->state().role;
    // The permission page follows the holder itself; the basic info is made per role.
    const QString key = m_tab == 0 ? QStringLiteral("basic:") + role.id : QStringLiteral("permission");
    if (key == m_contentKey && m_content) {
        return;
    }
    m_contentKey = key;
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    QWidget *content = nullptr;
    if (m_tab == 0) {
        content = role.id.isEmpty() ? new QWidget : static_cast<QWidget *>(new AreaRoleBasicInfo(*m_area, role.id, m_user, m_offerMembership));
    } else {
        content = new Permission(*m_permission, *m_nav, *m_area);
    }
    static_cast<QVBoxLayout *>(layout())->addWidget(content, 1);
    m_content = content;
}

} // namespace zeph
