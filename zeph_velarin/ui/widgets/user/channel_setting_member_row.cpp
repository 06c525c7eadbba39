#include "ui/widgets/user/channel_setting_member_row.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "select/context_menu_action.h"
#include "select/context_menu_mixin.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "ui/widgets/user/user_item.h"

#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

namespace {

const QString kAdd = QStringLiteral("添加访问权限");
const QString kRemove = QStringLiteral("移除访问权限");
const QString kProfile = QStringLiteral("个人资料");

} // namespace

ChannelSettingMemberRow::ChannelSettingMemberRow(Props props, QWidget *parent, const ViewSources &views)
    : QWidget(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("channelSettingMemberRow"));
    setAccessibleName(m_props.user ? m_props.user->name : m_props.uid);
    auto user = m_props.user;
    if (!user) {
        auto placeholder = std::make_shared<User>();
        placeholder->uid = m_props.uid;
        placeholder->name = m_props.uid;
        user = placeholder;
    }
    const bool distinguished = user->isVip();
    const QRgb nameColour = distinguished ? AppColors::memberName : AppColors::textStandard;
    UserItemProps row{.user = user,
                      .gapBelow = 0,
                      .width = qreal(m_props.width - 8),
                      .nameStyle = AppTextStyle::of(14, std::nullopt, nameColour)};
    if (m_props.editable) {
        const QString icon = m_props.addedSide ? QStringLiteral("assets/vectors/area/dismiss_circle.svg")
                                               : QStringLiteral("assets/vectors/area/add_circle.svg");
        const QString tip = m_props.addedSide ? kRemove : kAdd;
        row.hoverIcon = [this, icon, tip]() -> QWidget * {
            auto *button = new ui::BoxedIcon({.tooltip = tip, .source = icon, .size = 18, .onTap = [this] { runAction(); }});
            button->setObjectName(QStringLiteral("accessMemberAction"));
            button->setAccessibleName(tip);
            return button;
        };
    }
    row.onTap = [this] {
        if (m_row && m_row->props().user) {
            m_row->cards()->showCard(QPointF(mapTo(window(), rect().center())), m_props.uid);
        }
    };
    row.onSecondaryTapDown = [this](QPointF at) { openMenu(at); };
    m_row = new UserItem(std::move(row), this, views);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_row);
    m_menu = new select_ui::ContextMenuMixin(this);
}

ChannelSettingMemberRow::~ChannelSettingMemberRow() = default;

void ChannelSettingMemberRow::runAction()
{
    if (!m_props.editable) {
        return;
    }
    const auto &action = m_props.addedSide ? m_props.onRemove : m_props.onAdd;
    if (action) {
        // The owner rebuilds the picker from here, which may delete this row.
        const QString uid = m_props.uid;
        auto run = action;
        run(uid);
    }
}

QStringList ChannelSettingMemberRow::menuEntries() const
{
    QStringList entries{kProfile};
    if (m_props.editable) {
        entries << (m_props.addedSide ? kRemove : kAdd);
    }
    return entries;
}

void ChannelSettingMemberRow::openMenu(QPointF windowPos)
{
    std::vector<select_ui::ContextMenuAction> actions;
    actions.push_back(select_ui::ContextMenuAction::make(kProfile, {.isLight = m_props.light, .onTap = [this, windowPos] {
        m_row->cards()->showCard(windowPos, m_props.uid);
    }}));
    if (m_props.editable) {
        actions.push_back(select_ui::ContextMenuAction::make(
            m_props.addedSide ? kRemove : kAdd,
            {.isLight = m_props.light, .onTap = [self = QPointer<ChannelSettingMemberRow>(this)] {
                if (self) {
                    self->runAction();
                }
            }, .warning = m_props.addedSide}));
    }
    m_menu->showContextMenu(windowPos, std::move(actions), {.isLight = m_props.light});
}

} // namespace zeph
