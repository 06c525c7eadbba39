#include "ui/pages/area/channel_setting/channel_setting.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/channel_setting/channel_setting_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "uikit/boxed_rows/boxed_text_with_icon_back.h"
#include "ui/pages/area/channel_dialogs/channel_dialogs.h"
#include "ui/pages/area/channel_setting/channel_setting_base_info.h"
#include "ui/pages/area/channel_setting/channel_setting_identity.h"
#include "ui/pages/area/small_views/float_save.h"
#include "uikit/settings/setting_button_text.h"
#include "uikit/settings/text_title.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

namespace {

const QString kBaseInfo = QStringLiteral("基本信息");
const QString kPermission = QStringLiteral("私密频道");
const QString kDelete = QStringLiteral("删除频道");
const QString kInfoIcon = QStringLiteral("assets/vectors/area/Info.svg");
const QString kLockIcon = QStringLiteral("assets/vectors/area/person_lock.svg");

class FilledColumn final : public QWidget {
public:
    explicit FilledColumn(QRgb colour) : m_colour(colour) {}

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor::fromRgba(m_colour)); }

private:
    QRgb m_colour;
};

void clear(QVBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // It may be the entry or button being clicked.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace

ChannelSetting::ChannelSetting(AreaBloc &area, NavBloc &nav, ChannelSettingBloc &bloc, Dependencies dependencies,
                               QWidget *parent)
    : QWidget(parent)
    , m_area(&area)
    , m_nav(&nav)
    , m_bloc(&bloc)
    , m_dependencies(std::move(dependencies))
    , m_areaId(area.areaId())
    , m_channelId(NavRoutes::channelIdOf(m_dependencies.route))
{
    setObjectName(QStringLiteral("channelSetting"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *menu = new FilledColumn(AppColors::bubble);
    menu->setObjectName(QStringLiteral("channelSettingMenu"));
    menu->setFixedWidth(240);
    m_menuLayout = new QVBoxLayout(menu);
    m_menuLayout->setContentsMargins(12, 77, 12, 12);
    m_menuLayout->setSpacing(2);
    row->addWidget(menu);
    auto *divider = new FilledColumn(AppColors::rule);
    divider->setFixedWidth(1);
    row->addWidget(divider);
    auto *right = new QWidget;
    m_right = right;
    auto *rightLayout = new QVBoxLayout(right);
    // Below the window's title band.
    rightLayout->setContentsMargins(0, 40, 0, 0);
    rightLayout->setSpacing(0);
    m_title = new ui::TextTitle(kBaseInfo, kInfoIcon);
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(48, 0, 0, 0);
    titleRow->addWidget(m_title);
    titleRow->addStretch(1);
    rightLayout->addLayout(titleRow);
    m_pageLayout = new QVBoxLayout;
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addLayout(m_pageLayout, 1);
    row->addWidget(right, 1);
    // The bar lies over the page's free bottom.
    m_barStrip = new FilledColumn(AppColors::window);
    m_barStrip->setObjectName(QStringLiteral("channelSettingBar"));
    m_barStrip->setParent(right);
    m_barStrip->setFixedSize(662, 80);
    auto *barLayout = new QHBoxLayout(m_barStrip);
    barLayout->setContentsMargins(48, 0, 48, 0);
    right->installEventFilter(this);

    connect(&bloc, &bloc::BlocBase::stateChanged, this, [this] {
        followLock();
        // A save that ended edit mode: the channel list shows the new values at once, also
        // without the pushed change.
        if (m_saving && m_bloc && !m_bloc->state().edit && m_area && !m_area->isClosed()) {
            m_saving = false;
            m_area->add(AreaChannelListFetching{});
            m_area->add(AreaGetAreaInfo{});
        }
        checkRoute();
        renderAll();
    });
    connect(&nav, &bloc::BlocBase::stateChanged, this, [this] { renderAll(); });
    connect(&area, &bloc::BlocBase::stateChanged, this, [this] {
        if (m_deleting && m_area && !m_area->state().channelIsExist(m_channelId)) {
            m_deleting = false;
            if (m_nav && !m_nav->isClosed()) {
                m_nav->add(NavChangedForce{NavChanged{QStringLiteral("/area/detail?areaId=") + m_areaId}});
            }
            return;
        }
        checkRoute();
        renderAll();
    });
    checkRoute();
    renderAll();
}

FloatSave *ChannelSetting::saveBar() const
{
    return m_bar;
}

bool ChannelSetting::eventFilter(QObject *watched, QEvent *event)
{
    // The bar keeps to the right side's bottom-left edge.
    if (watched == m_right && event->type() == QEvent::Resize) {
        m_barStrip->move(0, m_right->height() - m_barStrip->height());
    }
    return QWidget::eventFilter(watched, event);
}

void ChannelSetting::checkRoute()
{
    if (!m_area || !m_bloc) {
        return;
    }
    const Channel *listed = m_area->state().findChannel(m_channelId);
    // A channel made private right now is not yet among the area's private channels; a load
    // the service answered proves access to it (it refuses anyone else).
    const ChannelSettingState &held0 = m_bloc->state();
    const bool loadedHere = held0.channel && held0.channel->id == m_channelId && held0.channelPermission;
    m_editable = listed != nullptr
        && (m_area->state().canEditChannel(*listed) || (m_area->state().canManageChannel() && loadedHere));
    if (!m_editable || m_bloc->isClosed()) {
        return;
    }
    // Reached by a route (back, a link) while the holder holds another channel: load this one.
    const auto &held = m_bloc->state().channel;
    if (!held || (held->id != m_channelId && !(held->id.isEmpty() && held->name == listed->name))) {
        m_bloc->add(SetChannelSettingName{listed->name});
        m_bloc->add(InitChannelSettingEvent{*listed, m_areaId, SelectChannelSettingMenu::baseInfo});
    }
}

bool ChannelSetting::refusedByLock()
{
    if (m_nav && m_nav->state().isLock) {
        m_nav->add(NavChangeLockResultAndShake{NavBloc::kLockWarning});
        return true;
    }
    return false;
}

void ChannelSetting::back()
{
    // The navigation holder refuses it, with the shake, while the lock is on.
    if (m_nav && !m_nav->isClosed()) {
        m_nav->add(NavChanged{QStringLiteral("/area/detail?areaId=") + m_areaId});
    }
}

void ChannelSetting::choose(SelectChannelSettingMenu menu)
{
    if (refusedByLock() || !m_bloc || !m_editable) {
        return;
    }
    m_bloc->add(ChangeSettingPage{menu});
}

void ChannelSetting::chooseDelete()
{
    if (refusedByLock() || !m_bloc || !m_area || !m_editable) {
        return;
    }
    const bool guarded = m_bloc->state().toastShow;
    m_bloc->add(ChannelSettingsDeleteChannel{});
    if (guarded) {
        return;
    }
    const Channel *listed = m_area->state().findChannel(m_channelId);
    const Channel channel = listed ? *listed : m_bloc->state().channel.value_or(Channel{});
    m_deleting = true;
    if (m_dependencies.deleteChannel) {
        m_dependencies.deleteChannel(this, *m_area, channel);
    } else {
        openDeleteChannelDialog(this, m_area.data(), channel);
    }
}

void ChannelSetting::followLock()
{
    if (!m_bloc || !m_nav || m_nav->isClosed() || !m_editable) {
        return;
    }
    const bool lock = !m_bloc->isNotModified();
    // Only a change of the lock is sent: a repeat would clear the warning shown.
    if (m_nav->state().isLock != lock) {
        m_nav->add(NavChangeLock{lock});
    }
}

void ChannelSetting::renderAll()
{
    if (!m_bloc || !m_area || !m_nav) {
        return;
    }
    const ChannelSettingState &state = m_bloc->state();
    renderMenu(state);
    renderPage(state);
    renderBar(state);
}

void ChannelSetting::renderMenu(const ChannelSettingState &state)
{
    QStringList entries{QStringLiteral("返回")};
    if (m_editable) {
        entries << kBaseInfo;
        if (state.isNotHomePageChannel()) {
            entries << kPermission;
        }
        if (m_area->state().canManageChannel() && state.isNotHomePageChannel()) {
            entries << kDelete;
        }
    }
    const QString key = entries.join(QLatin1Char(',')) + QLatin1Char('|') + QString::number(int(state.selectChannelSettingMenu));
    if (key == m_menuKey) {
        return;
    }
    m_menuKey = key;
    m_menuEntries = entries;
    clear(m_menuLayout);
    auto *backEntry = new ui::BoxedTextWithIconBack([this] { back(); });
    backEntry->setObjectName(QStringLiteral("channelSettingBack"));
    m_menuLayout->addWidget(backEntry);
    if (m_editable) {
        m_menuLayout->addWidget(new ui::SettingButtonText(
            {.text = kBaseInfo, .icon = kInfoIcon, .selected = state.selectChannelSettingMenu == SelectChannelSettingMenu::baseInfo,
             .onTap = [this] { choose(SelectChannelSettingMenu::baseInfo); }}));
        if (entries.contains(kPermission)) {
            m_menuLayout->addWidget(new ui::SettingButtonText(
                {.text = kPermission, .icon = kLockIcon,
                 .selected = state.selectChannelSettingMenu == SelectChannelSettingMenu::permission,
                 .onTap = [this] { choose(SelectChannelSettingMenu::permission); }}));
        }
        if (entries.contains(kDelete)) {
            m_menuLayout->addWidget(new ui::SettingButtonText({.text = kDelete,
                                                               .icon = QStringLiteral("assets/vectors/area/eraser.svg"),
                                                               .onTap = [this] { chooseDelete(); },
                                                               .warning = true}));
        }
    }
    m_menuLayout->addStretch(1);
}

void ChannelSetting::renderPage(const ChannelSettingState &state)
{
    const bool permission = state.selectChannelSettingMenu == SelectChannelSettingMenu::permission;
    const QString key = !m_editable ? QStringLiteral("none") : permission ? QStringLiteral("permission") : QStringLiteral("base");
    m_title->set(permission && m_editable ? kPermission : kBaseInfo, permission && m_editable ? kLockIcon : kInfoIcon, false);
    if (key == m_pageKey) {
        return;
    }
    m_pageKey = key;
    clear(m_pageLayout);
    QWidget *page = nullptr;
    if (!m_editable) {
        m_title->set(QString(), QString(), false);
        page = new QWidget;
        page->setObjectName(QStringLiteral("channelSettingNone"));
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(48, 24, 48, 0);
        layout->addWidget(new ui::FixedText({.text = QStringLiteral("你没有编辑该频道的权限"),
                                             .style = AppTextStyle::of(16, 400, AppColors::textSecondary),
                                             .height = 24}));
        layout->addStretch(1);
    } else if (permission) {
        page = new ChannelSettingIdentity(*m_bloc, {.roles = m_area->state().roles,
                                                    .myLevel = m_area->state().level,
                                                    .candidates = m_dependencies.candidates,
                                                    .resolve = m_dependencies.resolve});
    } else {
        page = new ChannelSettingBaseInfo(*m_bloc, m_area->state().roles);
    }
    m_pageLayout->addWidget(page, 1);
    m_page = page;
    m_barStrip->raise();
}

void ChannelSetting::renderBar(const ChannelSettingState &state)
{
    m_barStrip->setVisible(m_editable);
    if (!m_editable) {
        return;
    }
    const NavState &nav = m_nav->state();
    const bool permission = state.selectChannelSettingMenu == SelectChannelSettingMenu::permission;
    const QString key = QStringList{state.edit ? QStringLiteral("edit") : QStringLiteral("view"),
                                    permission ? QStringLiteral("p") : QStringLiteral("b"),
                                    state.canSave() ? QStringLiteral("save") : QString(), nav.lockResult,
                                    QString::number(nav.shakeTime)}
                            .join(QLatin1Char('|'));
    if (key == m_barKey) {
        return;
    }
    m_barKey = key;
    if (m_bar) {
        m_bar->hide();
        m_bar->deleteLater();
    }
    QPointer<ChannelSettingBloc> bloc = m_bloc;
    QPointer<NavBloc> navBloc = m_nav;
    const QString areaId = m_areaId;
    FloatSave::Props props{.onCancel = [bloc, navBloc] {
                               if (bloc && !bloc->isClosed()) {
                                   bloc->add(ChannelSettingsCancelEdit{});
                               }
                               if (navBloc && !navBloc->isClosed()) {
                                   navBloc->add(NavChangeLock{false});
                               }
                           },
                           .onEdit = [bloc] {
                               if (bloc && !bloc->isClosed()) {
                                   bloc->add(ChannelSettingEditChange{ChannelSettingMenus::baseInfo, true});
                               }
                           },
                           .showLockMessage = state.edit && !nav.lockResult.isEmpty(),
                           .editing = state.edit,
                           .showEditButton = !state.edit,
                           .lockMessage = nav.lockResult,
                           .editLabel = permission ? QStringLiteral("编辑权限") : QStringLiteral("编辑信息")};
    if (state.canSave()) {
        // The lock follows the answer: a failed save keeps it with the edits.
        props.onSave = [this, bloc, areaId] {
            if (bloc && !bloc->isClosed()) {
                m_saving = true;
                bloc->add(ChannelSettingSubmit{areaId});
            }
        };
    }
    m_bar = new FloatSave(std::move(props));
    m_barStrip->layout()->addWidget(m_bar);
    m_barStrip->raise();
}

} // namespace zeph
