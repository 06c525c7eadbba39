#include "ui/pages/area/channel_list/voice_members.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "data/data/area_voice_member_data_provider.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"
#include "ui/text_and_icons/fixed_icon.h"
#include "ui/text_and_icons/fixed_text.h"
#include "ui/tooltips/tooltip_wrapper.h"
#include "ui/pages/area/channel_list/channel_drag.h"
#include "ui/pages/area/channel_list/channel_list_context.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/user_binders.h"
#include "ui/widgets/user/user_card.h"
#include "ui/widgets/user/user_item_name.h"
#include "ui_user/background_box.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVariantAnimation>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace zeph {

namespace {

constexpr auto kTalkingIcon = "assets/vectors/area/talking.svg";
constexpr auto kSharingIcon = "assets/vectors/screen_share/screen_sharing.svg";
constexpr auto kMutedIcon = "assets/vectors/muted.svg";
constexpr auto kExpandedIcon = "assets/vectors/area/expanded.svg";

ui::FixedIcon *ownColoursIcon(const QString &source, qreal size, QWidget *parent)
{
    return new ui::FixedIcon(ui::FixedIconProps{.source = source, .size = size, .stateImages = true}, parent);
}

QPointF windowPosOf(QWidget *widget, const QPoint &local)
{
    return widget->mapTo(widget->window(), QPointF(local));
}

/// The member list's toggle: an icon button with its tooltip.
class ExpandToggle final : public ui::InteractiveView {
public:
    ExpandToggle(std::function<void()> onTap, QWidget *parent)
        : ui::InteractiveView(parent)
        , m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("ChannelMemberListToggle"));
        setFixedSize(16, 16);
        setCursor(Qt::PointingHandCursor);
        new ui::TooltipWrapper(this, ui::TooltipWrapperProps{.text = QStringLiteral("切换排列方式"), .offset = QPointF(0, 7)});
    }

protected:
    void tapped(const QPoint &) override
    {
        if (m_onTap) {
            m_onTap();
        }
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        ui::FixedIcon::paint(painter, QPointF(0, 0),
                             ui::FixedIconProps{.source = QString::fromLatin1(kExpandedIcon), .size = 16.0,
                                                .hover = isHovering(), .pressed = isPressed()});
    }

private:
    std::function<void()> m_onTap;
};

} // namespace

// --- VoiceMemberStreamBuilder -------------------------------------------------------------------

VoiceMemberStreamBuilder::VoiceMemberStreamBuilder(AreaVoiceMemberDataProvider &provider, QString areaId,
                                                   QString channelId, Builder builder, QObject *parent)
    : QObject(parent)
    , m_provider(provider)
    , m_areaId(std::move(areaId))
    , m_channelId(std::move(channelId))
    , m_builder(std::move(builder))
{
    connect(&provider, &AreaVoiceMemberDataProvider::voiceMembersStream, this,
            &VoiceMemberStreamBuilder::onUpdate);
    readSync(true);
    if (m_builder) {
        m_builder(m_members);
    }
}

void VoiceMemberStreamBuilder::setIds(const QString &areaId, const QString &channelId)
{
    if (areaId == m_areaId && channelId == m_channelId) {
        return;
    }
    m_areaId = areaId;
    m_channelId = channelId;
    const auto before = m_members;
    readSync(true);
    if (m_members != before && m_builder) {
        m_builder(m_members);
    }
}

void VoiceMemberStreamBuilder::readSync(bool refreshWhenMissing)
{
    auto cached = m_provider.getVoiceChannelMemberSync(m_areaId, m_channelId);
    if (cached) {
        m_members = std::move(cached);
    } else if (refreshWhenMissing && !m_areaId.isEmpty() && !m_channelId.isEmpty()) {
        m_provider.updateChannelMemberWaitForEventCycle(m_areaId, m_channelId);
    }
}

void VoiceMemberStreamBuilder::onUpdate(const VoiceChannelMembers &members)
{
    if (members.areaId != m_areaId || members.channelId != m_channelId) {
        return;
    }
    if (m_members == members) {
        return;
    }
    m_members = members;
    if (m_builder) {
        m_builder(m_members);
    }
}

// --- Badges ------------------------------------------------------------------------------------

TalkingBadge::TalkingBadge(ChannelListContext *context, QString uid, QString channelId, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_uid(std::move(uid))
    , m_channelId(std::move(channelId))
{
    setObjectName(QStringLiteral("TalkingBadge"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 6, 0);
    row->setSpacing(0);
    m_icon = ownColoursIcon(QString::fromLatin1(kTalkingIcon), 11.5, this);
    row->addWidget(m_icon);
    connect(m_context->sources().detail, &VoiceDetailSource::talkChanged, this, &TalkingBadge::refresh);
    m_talking = !m_context->sources().detail->isTalk(m_uid, m_channelId);
    refresh();
}

void TalkingBadge::refresh()
{
    const bool talking = m_context->sources().detail->isTalk(m_uid, m_channelId);
    if (talking == m_talking) {
        return;
    }
    m_talking = talking;
    m_icon->setVisible(talking);
    layout()->setContentsMargins(0, 0, talking ? 6 : 0, 0);
    setFixedWidth(talking ? 11 + 6 : 0);
}

MemberBadge::MemberBadge(ChannelListContext *context, QString uid, QString channelId, bool sharing, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_uid(std::move(uid))
    , m_channelId(std::move(channelId))
    , m_sharing(sharing)
{
    setObjectName(QStringLiteral("MemberBadge"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    VoiceDetailSource *detail = m_context->sources().detail;
    connect(detail, &VoiceDetailSource::microphoneChanged, this, &MemberBadge::refresh);
    connect(detail, &VoiceDetailSource::mutedChanged, this, &MemberBadge::refresh);
    refresh();
}

void MemberBadge::setSharing(bool sharing)
{
    if (m_sharing != sharing) {
        m_sharing = sharing;
        refresh();
    }
}

void MemberBadge::refresh()
{
    VoiceDetailSource *detail = m_context->sources().detail;
    Shows shows = Shows::talking;
    if (m_sharing) {
        shows = Shows::sharing;
    } else if (m_context->session().identity().isCurrentUid(m_uid)) {
        shows = detail->microphoneEnabled() ? Shows::talking : Shows::muted;
    } else {
        shows = detail->isMuted(m_uid, m_channelId) ? Shows::muted : Shows::talking;
    }
    m_shows = shows;
    if (m_built == shows) {
        return; // rebuilt only when what it shows changes
    }
    m_built = shows;
    delete m_content;
    switch (shows) {
    case Shows::sharing: m_content = ownColoursIcon(QString::fromLatin1(kSharingIcon), 11.5, this); break;
    case Shows::muted: m_content = ownColoursIcon(QString::fromLatin1(kMutedIcon), 11.5, this); break;
    case Shows::talking: m_content = new TalkingBadge(m_context, m_uid, m_channelId, this); break;
    }
    layout()->addWidget(m_content);
}

// --- FixedChannelUserItem ----------------------------------------------------------------------

FixedChannelUserItem::FixedChannelUserItem(Props props, ChannelListContext *context, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("FixedChannelUserItem"));
    setFixedHeight(22);
    setMinimumWidth(120);
    m_avatarView = new UserAvatar(UserAvatarProps{.size = 20}, this, context->images, context->users);
    m_avatarView->setAttribute(Qt::WA_TransparentForMouseEvents, m_props.wholeRowTappable);
    m_nameView = new UserItemName(UserItemName::Props{.style = app_theme::AppTextStyle::of(12, std::nullopt, app_theme::AppColors::textSecondary)},
                                  this);
    m_nameView->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (m_props.trailing) {
        m_props.trailing->setParent(this);
    }
    setCursor(m_props.onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, &FixedChannelUserItem::applyLooks);
    setUser(m_props.user);
    if (m_props.fadeIn) {
        m_effect = new QGraphicsOpacityEffect(this);
        m_effect->setOpacity(0);
        setGraphicsEffect(m_effect);
        m_fade = new QVariantAnimation(this);
        m_fade->setStartValue(0.0);
        m_fade->setEndValue(1.0);
        m_fade->setEasingCurve(QEasingCurve::OutCubic);
        m_fade->setDuration(int(timing::scaled(300ms).count()));
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            if (m_effect) {
                m_effect->setOpacity(value.toReal());
            }
        });
        connect(m_fade, &QVariantAnimation::finished, this, [this] {
            // Drawn plainly from now on; the animation is not needed again.
            setGraphicsEffect(nullptr);
            m_effect = nullptr;
            m_fade->deleteLater();
            m_fade = nullptr;
        });
        m_fade->start();
    }
}

qreal FixedChannelUserItem::fadeOpacity() const
{
    return m_effect ? m_effect->opacity() : 1.0;
}

void FixedChannelUserItem::setUser(UserPtr user)
{
    m_props.user = std::move(user);
    m_name = m_props.user ? m_props.user->name : QString();
    m_avatar = m_props.user ? m_props.user->avatar : QString();
    UserAvatarProps avatar = m_avatarView->props();
    if (avatar.source != m_avatar) {
        avatar.source = m_avatar;
        m_avatarView->setProps(avatar);
    }
    applyLooks();
}

void FixedChannelUserItem::applyLooks()
{
    m_nameView->setProps(UserItemName::Props{
        .name = m_name.isEmpty() ? QStringLiteral("loading") : m_name,
        .hovering = isHovering(),
        .pressed = isPressed(),
        .style = app_theme::AppTextStyle::of(12, std::nullopt, app_theme::AppColors::textSecondary),
        .vip = m_props.user && m_props.user->isVip(),
    });
}

void FixedChannelUserItem::tapped(const QPoint &position)
{
    if (m_props.onTap) {
        m_props.onTap(mapToGlobal(position), windowPosOf(this, position));
    }
}

void FixedChannelUserItem::secondaryTapped(const QPoint &position)
{
    if (m_props.onSecondaryTap) {
        m_props.onSecondaryTap(mapToGlobal(position), windowPosOf(this, position));
    }
}

void FixedChannelUserItem::resizeEvent(QResizeEvent *event)
{
    ui::InteractiveView::resizeEvent(event);
    const int indent = 26;
    m_avatarView->move(indent, (height() - m_avatarView->height()) / 2);
    int right = width();
    if (m_props.trailing) {
        const QSize hint = m_props.trailing->sizeHint();
        m_props.trailing->setGeometry(right - hint.width(), (height() - hint.height()) / 2, hint.width(), hint.height());
        right -= hint.width();
    }
    const int nameLeft = indent + 20 + 8;
    m_nameView->setGeometry(nameLeft, 0, std::max(0, right - 6 - nameLeft), height());
}

void FixedChannelUserItem::paintEvent(QPaintEvent *) {}

// --- ChannelUserItemWrapper / Loaded / Robot ---------------------------------------------------------

ChannelUserItemWrapper::ChannelUserItemWrapper(ChannelListContext *context, UserPtr user, QString channelId, int level,
                                               bool sharing, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_user(std::move(user))
    , m_channelId(std::move(channelId))
    , m_level(level)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_badge = new MemberBadge(context, m_user->uid, m_channelId, sharing);
    m_cards = new UserCardPresenter(this, context->cards);
    FixedChannelUserItem::Props props{
        .user = m_user,
        .trailing = m_badge,
        .onTap =
            [this](QPoint, QPointF windowPos) {
                if (m_context->session().identity().isCurrentUid(m_user->uid)) {
                    m_cards->showSelfUserCard(windowPos);
                } else {
                    m_cards->showCard(windowPos, m_user->uid);
                }
            },
        .onSecondaryTap =
            [this](QPoint globalPos, QPointF) {
                Q_EMIT m_context->memberMenuRequested(globalPos, m_user, m_level, m_channelId);
            },
        .wholeRowTappable = true,
    };
    m_row = new FixedChannelUserItem(std::move(props), context, this);
    column->addWidget(m_row);
}

void ChannelUserItemWrapper::update(UserPtr user, int level, bool sharing)
{
    m_level = level;
    if (user != m_user) {
        m_user = std::move(user);
        m_row->setUser(m_user);
    }
    m_badge->setSharing(sharing);
}

ChannelUserItemLoaded::ChannelUserItemLoaded(ChannelListContext *context, UserPtr user, QString channelId, int level,
                                             bool sharing, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_user(std::move(user))
    , m_channelId(std::move(channelId))
    , m_level(level)
    , m_sharing(sharing)
{
    setObjectName(QStringLiteral("ChannelUserItemLoaded"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_wrapper = new ChannelUserItemWrapper(context, m_user, m_channelId, level, sharing, this);
    column->addWidget(m_wrapper);
    m_drag = new DisabledRightPointDrag(
        m_wrapper->row(),
        DisabledRightPointDrag::Props{
            .enabled = [this] { return m_context->canMoveMember(m_level); },
            .payload = [this] { return ChannelDraggableData{DraggableType::user, m_user->uid, m_channelId}; },
            .dragView =
                [this]() -> QWidget * {
                    // The copy under the pointer: no actions, on its box, at 80 % opacity.
                    auto *row = new FixedChannelUserItem(FixedChannelUserItem::Props{.user = m_user, .fadeIn = false},
                                                         m_context);
                    auto *box = new ui_user::BackgroundBox(row);
                    box->setWindowOpacity(0.8);
                    auto *effect = new QGraphicsOpacityEffect(box);
                    effect->setOpacity(0.8);
                    box->setGraphicsEffect(effect);
                    box->resize(m_wrapper->row()->size());
                    return box;
                },
        });
}

void ChannelUserItemLoaded::update(UserPtr user, int level, bool sharing)
{
    m_user = std::move(user);
    m_level = level;
    m_sharing = sharing;
    m_wrapper->update(m_user, level, sharing);
}

ChannelRobotUserItem::ChannelRobotUserItem(ChannelListContext *context, VoiceChannelMember bot, QString channelId,
                                           QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_bot(std::move(bot))
    , m_channelId(std::move(channelId))
{
    setObjectName(QStringLiteral("ChannelRobotUserItem"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    hide();
    m_binder = new RobotDataStreamBuilder(
        m_bot.id, m_bot.botType,
        [this, column](const RobotUserPtr &robot) {
            setVisible(robot != nullptr);
            if (!robot) {
                return;
            }
            auto user = std::static_pointer_cast<const User>(robot);
            if (m_row) {
                m_row->setUser(user);
                return;
            }
            m_row = new FixedChannelUserItem(
                FixedChannelUserItem::Props{
                    .user = user,
                    .trailing = new TalkingBadge(m_context, m_bot.id, m_channelId),
                    .onTap = [](QPoint, QPointF) {}, // a click cursor, nothing more
                    .onSecondaryTap =
                        [this](QPoint globalPos, QPointF) {
                            Q_EMIT m_context->musicBotMenuRequested(globalPos, m_channelId, m_bot);
                        },
                    .wholeRowTappable = true,
                },
                m_context, this);
            column->addWidget(m_row);
        },
        this, context->users);
}

// --- ChannelUserItem / ChannelMemberList -----------------------------------------------------------

ChannelUserItem::ChannelUserItem(ChannelListContext *context, VoiceChannelMember member, QString channelId,
                                 QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_member(std::move(member))
    , m_channelId(std::move(channelId))
{
    setObjectName(QStringLiteral("ChannelUserItem"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    hide(); // no space until there is something to show
    if (m_member.isBot) {
        m_robot = new ChannelRobotUserItem(context, m_member, m_channelId, this);
        m_layout->addWidget(m_robot);
        setVisible(true);
        connect(m_robot, &QObject::destroyed, this, [] {});
        return;
    }
    if (context->session().identity().isCurrentUid(m_member.id)) {
        SelfUserSource *self = context->sources().self;
        connect(self, &SelfUserSource::changed, this, [this, self] { showUser(self->self()); });
        showUser(self->self());
        return;
    }
    m_binder = new UserDataStreamBuilder(
        UserId::fromUid(m_member.id), [this](const UserPtr &user) { showUser(user); }, this, context->users);
}

void ChannelUserItem::showUser(const UserPtr &user)
{
    if (!user) {
        return;
    }
    if (m_loaded) {
        m_loaded->update(user, m_member.level, m_member.isScreenSharing);
    } else {
        m_loaded = new ChannelUserItemLoaded(m_context, user, m_channelId, m_member.level, m_member.isScreenSharing, this);
        m_layout->addWidget(m_loaded);
    }
    show();
}

void ChannelUserItem::setMember(const VoiceChannelMember &member)
{
    if (member == m_member) {
        return;
    }
    m_member = member;
    if (m_loaded) {
        m_loaded->update(m_binder ? m_binder->user() : m_context->sources().self->self(), member.level,
                         member.isScreenSharing);
    }
}

ChannelMemberList::ChannelMemberList(ChannelListContext *context, QString channelId, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_channelId(std::move(channelId))
{
    setObjectName(QStringLiteral("ChannelMemberList"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void ChannelMemberList::setMembers(const QList<VoiceChannelMember> &ordered)
{
    QStringList order;
    QHash<QString, ChannelUserItem *> kept;
    for (const VoiceChannelMember &member : ordered) {
        if (kept.contains(member.id)) {
            continue;
        }
        ChannelUserItem *item = m_items.take(member.id);
        if (item) {
            item->setMember(member);
        } else {
            item = new ChannelUserItem(m_context, member, m_channelId, this);
        }
        kept.insert(member.id, item);
        order.append(member.id);
    }
    for (ChannelUserItem *gone : std::as_const(m_items)) {
        delete gone;
    }
    m_items = kept;
    if (order != m_order) {
        for (int i = 0; i < order.size(); ++i) {
            m_layout->insertWidget(i, m_items.value(order[i]));
        }
        m_order = order;
    }
}

QList<ChannelUserItem *> ChannelMemberList::items() const
{
    QList<ChannelUserItem *> items;
    for (const QString &id : m_order) {
        items.append(m_items.value(id));
    }
    return items;
}

// --- Compact row ----------------------------------------------------------------------------------

RowEnder::RowEnder(QString text, QWidget *parent)
    : QWidget(parent)
    , m_text(std::move(text))
{
    setObjectName(QStringLiteral("RowEnder"));
    setFixedSize(20, 20);
}

void RowEnder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(app_theme::AppColors::panel));
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
    ui::FixedText::paint(painter, QRectF(rect()),
                         ui::FixedTextProps{.text = m_text,
                                            .style = app_theme::AppTextStyle::of(10, std::nullopt, app_theme::AppColors::textDisabled),
                                            .width = 20.0, .height = 20.0, .centred = true});
}

ChannelMemberRow::ChannelMemberRow(ChannelListContext *context, QList<VoiceChannelMember> members, QString channelId,
                                   QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_members(std::move(members))
    , m_channelId(std::move(channelId))
{
    setObjectName(QStringLiteral("ChannelMemberRow"));
    m_cards = new UserCardPresenter(this, context->cards);
    QStringList ids;
    for (int i = 0; i < m_members.size() && i < kMaxAvatars; ++i) {
        ids.append(m_members[i].id);
    }
    const bool more = m_members.size() > kMaxAvatars;
    const int total = int(m_members.size());
    m_row = new AvatarRow(
        AvatarRowProps{
            .userIds = ids,
            .onTapUp =
                [this](QPointF windowPos, const UserPtr &user) {
                    if (m_context->session().identity().isCurrentUid(user->uid)) {
                        m_cards->showSelfUserCard(windowPos);
                    } else {
                        m_cards->showCard(windowPos, user->uid);
                    }
                },
            .onSecondaryTapUp =
                [this](QPointF windowPos, const UserPtr &user) {
                    int level = 0;
                    for (const VoiceChannelMember &member : std::as_const(m_members)) {
                        if (member.id == user->uid) {
                            level = member.level;
                            break;
                        }
                    }
                    const QPoint global = window()->mapToGlobal(windowPos.toPoint());
                    Q_EMIT m_context->memberMenuRequested(global, user, level, m_channelId);
                },
            .leftOffset = [](int index) { return 15.0 * (index + 1); },
            .endView = [this, total]() -> QWidget * {
                m_ender = new RowEnder(QStringLiteral("+") + QString::number(total - 10));
                return m_ender;
            },
            .showEnd = more,
        },
        this, context->users, context->images);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_row);
    row->addStretch(1);
}

int ChannelMemberRow::avatarCount() const
{
    return int(std::min<qsizetype>(m_members.size(), kMaxAvatars)) - (m_ender ? 1 : 0);
}

// --- ChannelMemberListView ------------------------------------------------------------------------

ChannelMemberListView::ChannelMemberListView(ChannelListContext *context, Channel channel, bool forcedExpanded,
                                             QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_channel(std::move(channel))
    , m_forcedExpanded(forcedExpanded)
{
    setObjectName(QStringLiteral("ChannelMemberListView"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_feed = new VoiceMemberStreamBuilder(context->session().voiceMembers(), m_channel.areaId.value_or(QString()),
                                          m_channel.id,
                                          [this](const std::optional<VoiceChannelMembers> &members) {
                                              m_ordered = members ? members->listVoiceDetailSort()
                                                                  : QList<VoiceChannelMember>{};
                                              rebuild();
                                              Q_EMIT membersChanged(int(m_ordered.size()));
                                          },
                                          this);
}

int ChannelMemberListView::memberCount() const
{
    return int(m_ordered.size());
}

QWidget *ChannelMemberListView::toggle() const
{
    return m_toggle && !m_toggle->isHidden() ? m_toggle : nullptr;
}

void ChannelMemberListView::setForcedExpanded(bool expanded)
{
    if (m_forcedExpanded != expanded) {
        m_forcedExpanded = expanded;
        rebuild();
    }
}

void ChannelMemberListView::setChannel(const Channel &channel)
{
    m_channel = channel;
    m_feed->setIds(channel.areaId.value_or(QString()), channel.id);
}

void ChannelMemberListView::rebuild()
{
    const int n = int(m_ordered.size());
    const Form form = n == 0 ? Form::none : (n < kCompactFrom || m_forcedExpanded) ? Form::full : Form::compact;
    if (form != Form::full && m_full) {
        delete m_full;
        m_full = nullptr;
    }
    if (m_compactBox) {
        // The compact row shows a fixed set of avatars: made again for each snapshot.
        delete m_compactBox;
        m_compactBox = nullptr;
        m_compact = nullptr;
    }
    m_form = form;
    if (form == Form::full) {
        if (!m_full) {
            m_full = new ChannelMemberList(m_context, m_channel.id, this);
            m_layout->addWidget(m_full);
        }
        m_full->setMembers(m_ordered);
    } else if (form == Form::compact) {
        m_compactBox = new QWidget(this);
        m_compactBox->setFixedSize(230, 38);
        m_compact = new ChannelMemberRow(m_context, m_ordered, m_channel.id, m_compactBox);
        m_compact->move(11, 11); // 10.6 px in, on whole pixels
        m_compact->resize(m_compact->sizeHint());
        m_layout->addWidget(m_compactBox);
    }
    const bool showToggle = form == Form::compact || (form == Form::full && n >= kCompactFrom);
    if (showToggle && !m_toggle) {
        m_toggle = new ExpandToggle(
            [this] { m_context->send(AreaChannelExpandToggle{m_channel.id, m_form == Form::compact}); }, this);
    }
    if (m_toggle) {
        m_toggle->setVisible(showToggle);
        placeToggle();
    }
    setVisible(form != Form::none);
    updateGeometry();
}

void ChannelMemberListView::placeToggle()
{
    if (m_toggle) {
        m_toggle->move(width() - 8 - m_toggle->width(), 12);
        m_toggle->raise();
    }
}

void ChannelMemberListView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeToggle();
}

} // namespace zeph
