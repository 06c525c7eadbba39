#include "ui/pages/area/area_setting/member_filter_bar.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_setting_member/area_setting_member_bloc.h"
#include "select/select.h"
#include "uikit/inputs/single_line_search_bar.h"
#include "ui/pages/area/small_views/area_role_icon.h"
#include "uikit/boxed_rows/boxed_icon.h"

#include <QHBoxLayout>

namespace zeph {

MemberFilterBar::MemberFilterBar(AreaBloc &area, AreaSettingMemberBloc &members, QWidget *parent)
    : QWidget(parent)
    , m_area(&area)
    , m_members(&members)
{
    setObjectName(QStringLiteral("memberFilterBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 10, 0, 0);
    row->setSpacing(16);
    m_search = new ui::SingleLineSearchBar({.placeholder = QStringLiteral("搜索成员"),
                                            .onChanged = [this](const QString &text) { setName(text); },
                                            .onClear = [this] { setName(QString()); }});
    m_search->setObjectName(QStringLiteral("memberSearch"));
    m_search->setAccessibleName(QStringLiteral("搜索成员"));
    row->addWidget(m_search, 1);
    m_roles = new select_ui::Select<QString>();
    m_roles->setObjectName(QStringLiteral("memberRoleSelect"));
    m_roles->setAccessibleName(QStringLiteral("选择身份组"));
    row->addWidget(m_roles, 1);
    connect(&area, &bloc::BlocBase::stateChanged, this, &MemberFilterBar::renderRoles);
    renderRoles();
}

void MemberFilterBar::setName(const QString &name)
{
    // The clear button reports the empty text after the change already did.
    if (name == m_name) {
        return;
    }
    m_name = name;
    handleSearch();
}

void MemberFilterBar::chooseRole(const QString &roleId)
{
    m_selectedRole = roleId;
    m_rolesKey.clear();
    renderRoles();
    handleSearch();
}

void MemberFilterBar::renderRoles()
{
    if (!m_area) {
        return;
    }
    const QList<AreaRole> &roles = m_area->state().roles;
    QString key = m_selectedRole;
    for (const AreaRole &role : roles) {
        key += QLatin1Char('|') + role.id + QLatin1Char(',') + role.name + QLatin1Char(',') + QString::number(role.level);
    }
    if (key == m_rolesKey) {
        return;
    }
    m_rolesKey = key;
    select_ui::SelectConfig<QString> config;
    config.placeholder = QStringLiteral("选择身份组");
    config.options.append({QString(), QStringLiteral("全部身份"), [](QWidget *parent) -> QWidget * {
                               return new ui::BoxedIcon({.source = QStringLiteral("assets/vectors/all_role.svg"), .size = 14}, parent);
                           }});
    for (const AreaRole &role : roles) {
        const int level = role.level;
        config.options.append({role.id, role.name, [level](QWidget *parent) -> QWidget * { return new AreaRoleIcon(level, parent); }});
    }
    config.value = m_selectedRole;
    config.onChanged = [this](std::optional<QString> value) {
        // Later than the menu's own handling of the tap, which the new options would replace.
        QMetaObject::invokeMethod(this, [this, value] { chooseRole(value.value_or(QString())); }, Qt::QueuedConnection);
    };
    m_roles->setConfig(std::move(config));
}

void MemberFilterBar::handleSearch()
{
    if (!m_members || m_members->isClosed()) {
        return;
    }
    m_members->add(AreaSettingMemberSearch{m_name, m_selectedRole.isEmpty() ? QStringList() : QStringList{m_selectedRole}});
}

} // namespace zeph
