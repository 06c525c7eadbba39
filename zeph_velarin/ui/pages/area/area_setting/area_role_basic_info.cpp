#include "ui/pages/area/area_setting/area_role_basic_info.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/user/current_user_source.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/pages/area/area_setting/identity_mixin.h"
#include "uikit/small_views/app_divider.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

AreaRoleBasicInfo::AreaRoleBasicInfo(AreaBloc &area, QString roleId, QPointer<CurrentUserSource> user,
                                     OfferMembership offerMembership, QWidget *parent)
    : QWidget(parent)
    , m_area(&area)
    , m_roleId(std::move(roleId))
    , m_user(std::move(user))
    , m_offerMembership(std::move(offerMembership))
    , m_isAreaOwner(area.state().canRenameRole())
{
    setObjectName(QStringLiteral("areaRoleBasicInfo"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(32);
    layout->addWidget(new ui::FixedText(
        {.text = QStringLiteral("身份名称"), .style = AppTextStyle::of(18, 500, AppColors::textHighlight), .height = 26, .maxLines = 1}));
    layout->addSpacing(22);
    auto *row = new QWidget;
    row->setFixedSize(566, 24);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    m_name = new ui::FixedText({.style = AppTextStyle::of(16, 400, AppColors::textSecondary), .height = 24, .maxLines = 1});
    rowLayout->addWidget(m_name, 1);
    if (m_isAreaOwner) {
        m_rename = new ui::BoxedText({.text = QStringLiteral("更改名称"), .height = 24});
        rowLayout->addWidget(m_rename);
    }
    layout->addWidget(row);
    layout->addSpacing(5);
    layout->addWidget(new ui::AppDivider(2, 566, QColor::fromRgba(AppColors::rule)));
    layout->addStretch(1);
    connect(&area, &bloc::BlocBase::stateChanged, this, &AreaRoleBasicInfo::render);
    if (m_user) {
        connect(m_user, &CurrentUserSource::changed, this, &AreaRoleBasicInfo::render);
    }
    render();
}

void AreaRoleBasicInfo::render()
{
    if (!m_area) {
        return;
    }
    QString name;
    for (const AreaRole &role : m_area->state().roles) {
        if (role.id == m_roleId) {
            name = role.name;
            break;
        }
    }
    ui::FixedTextProps text = m_name->props();
    text.text = name;
    m_name->setProps(text);
    if (m_rename) {
        const bool vip = m_user && m_user->isVip();
        m_rename->setProps({.text = vip ? QStringLiteral("更改名称") : QStringLiteral("认证公民更改名称"),
                            .style = AppTextStyle::of(14, 400, AppColors::textStandard),
                            .height = 24,
                            .action = [this] { renameTapped(); }});
    }
}

void AreaRoleBasicInfo::renameTapped()
{
    if (!m_user || !m_user->isVip()) {
        if (m_offerMembership) {
            m_offerMembership(this);
        }
        return;
    }
    if (m_area && !m_area->isClosed()) {
        (void)IdentityMixin::showChangeIdentityNameDialog(this, *m_area, m_roleId);
    }
}

} // namespace zeph
