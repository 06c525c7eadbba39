#include "ui/pages/area/channel_list/channel_row.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "timing/durations.h"
#include "ui/small_views/expanded_icon.h"
#include "ui/text_and_icons/fixed_icon.h"
#include "ui/text_and_icons/fixed_text.h"
#include "ui/badges/session_badge.h"
#include "ui/pages/area/channel_list/channel_list_context.h"
#include "ui/pages/area/channel_list/voice_members.h"
#include "ui_user/animated_background.h"
#include "ui_user/background_box.h"
#include "ui_user/border_outline.h"
#include "ui_user/drag_in_border_with_place_holder.h"
#include "ui_user/drag_item_state_notifier.h"

#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace zeph {

namespace {

constexpr int kRowHeight = 38;
constexpr int kIconMargin = 3; // room for the dot and its ring outside the icon box

bool isVoiceKind(ChannelTypeDetail kind)
{
    return kind == ChannelTypeDetail::voiceChannel || kind == ChannelTypeDetail::privacyVoiceChannel;
}

bool isTextKind(ChannelTypeDetail kind)
{
    return kind == ChannelTypeDetail::textChannel || kind == ChannelTypeDetail::privacyTextChannel;
}

} // namespace

// --- ChannelIcon -----------------------------------------------------------------------------------

ChannelIcon::ChannelIcon(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(props)
{
    setObjectName(QStringLiteral("ChannelIcon"));
    const int box = m_props.large ? 24 : 14;
    setFixedSize(box + 2 * kIconMargin, box + 2 * kIconMargin);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChannelIcon::setProps(const Props &props)
{
    if (props == m_props) {
        return;
    }
    m_props = props;
    const int box = m_props.large ? 24 : 14;
    setFixedSize(box + 2 * kIconMargin, box + 2 * kIconMargin);
    update();
}

bool ChannelIcon::showsDot() const
{
    return m_props.unread && !isVoiceKind(m_props.kind);
}

QString ChannelIcon::source(ChannelTypeDetail kind, bool home, bool selected)
{
    QString name;
    if (home) {
        name = QStringLiteral("home");
    } else {
        switch (kind) {
        case ChannelTypeDetail::voiceChannel: name = QStringLiteral("voice_channel"); break;
        case ChannelTypeDetail::textChannel: name = QStringLiteral("text_channel"); break;
        case ChannelTypeDetail::privacyVoiceChannel: name = QStringLiteral("voice_channel_locked"); break;
        case ChannelTypeDetail::privacyTextChannel: name = QStringLiteral("text_channel_locked"); break;
        case ChannelTypeDetail::unknownChannel: name = QStringLiteral("home"); break;
        }
    }
    return QStringLiteral("assets/vectors/area/") + name + (selected ? QStringLiteral("_selected.svg") : QStringLiteral(".svg"));
}

void ChannelIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal box = m_props.large ? 24 : 14;
    const qreal shift = m_props.large && m_props.kind == ChannelTypeDetail::unknownChannel && !m_props.home ? 1 : 0;
    ui::FixedIcon::paint(painter, QPointF(kIconMargin, kIconMargin + shift),
                         ui::FixedIconProps{.source = source(m_props.kind, m_props.home, m_props.selected),
                                            .size = box, .baseColor = QColor::fromRgba(app_theme::AppColors::textSecondary),
                                            .fit = ui::BoxFit::fill});
    if (!showsDot()) {
        return;
    }
    // The 6-px dot sits over the top-right corner, 1 px outside it, inside a 1.5-px ring.
    const QPointF centre(kIconMargin + box + 1 - 3, kIconMargin - 1 + 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(m_props.onBackground ? app_theme::AppColors::rule : app_theme::AppColors::window));
    painter.drawEllipse(centre, 4.5, 4.5);
    painter.setBrush(QColor::fromRgba(dotColor()));
    painter.drawEllipse(centre, 3, 3);
}

// --- VoiceChannelBadge -----------------------------------------------------------------------------

VoiceChannelBadge::VoiceChannelBadge(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VoiceChannelBadge"));
    setFixedSize(46, kRowHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString VoiceChannelBadge::format(int members, int capacity)
{
    const auto two = [](int value) { return QStringLiteral("%1").arg(std::max(0, value), 2, 10, QLatin1Char('0')); };
    return two(members) + QLatin1Char('/') + two(capacity);
}

void VoiceChannelBadge::setCounts(int members, int capacity)
{
    const QString text = format(members, capacity);
    if (text != m_text) {
        m_text = text;
        update();
    }
}

void VoiceChannelBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::FixedText::paint(painter, QRectF(rect()),
                         ui::FixedTextProps{.text = m_text,
                                            .style = app_theme::AppTextStyle::of(12, std::nullopt, app_theme::AppColors::textDisabled),
                                            .width = 46.0, .height = qreal(kRowHeight),
                                            .alignment = Qt::AlignRight | Qt::AlignVCenter});
}

// --- ChannelItemWrapper ----------------------------------------------------------------------------

ChannelItemWrapper::ChannelItemWrapper(ChannelListContext *context, const ChannelRowInputs &inputs, bool outline,
                                       QWidget *parent)
    : ui::InteractiveView(parent)
    , m_context(context)
    , m_inputs(inputs)
    , m_outline(outline)
{
    setObjectName(QStringLiteral("ChannelItemWrapper"));
    setFixedHeight(kRowHeight);
    setMinimumWidth(200);
    setCursor(Qt::PointingHandCursor);
    m_background = new ui_user::AnimatedBackground(new QWidget, 12, this);
    m_background->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_background->lower();
    m_icon = new ChannelIcon(ChannelIcon::Props{}, this);
    m_icon->move(14 - kIconMargin, (kRowHeight - m_icon->height()) / 2);
    // Above the background, which is a child too.
    m_name = new ui::FixedText(ui::FixedTextProps{}, this);
    m_name->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!m_outline) {
        connect(m_context->sources().disturb, &DisturbSource::changed, this, [this] {
            applyLooks();
            refreshBadge();
        });
    }
    // Hover and press changes: the background, the dot's ring and the trailing element follow.
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] {
        applyLooks();
        refreshBadge();
    });
    applyLooks();
    refreshBadge();
}

bool ChannelItemWrapper::isDisturb() const
{
    return m_context->sources().disturb->isChannelDisturb(m_inputs.areaId, m_inputs.channel.id);
}

void ChannelItemWrapper::setInputs(const ChannelRowInputs &inputs)
{
    m_inputs = inputs;
    applyLooks();
    refreshBadge();
    update();
}

void ChannelItemWrapper::setMemberCount(int members)
{
    m_members = members;
    refreshBadge();
}

void ChannelItemWrapper::setInvitationControl(QWidget *control)
{
    if (m_invitation) {
        m_invitation->deleteLater();
    }
    m_invitation = control;
    if (control) {
        control->setParent(this);
    }
    refreshBadge();
}

bool ChannelItemWrapper::showsBackground() const
{
    if (m_outline) {
        return false;
    }
    return isHovering() || isPressed() || (m_inputs.selected && isTextKind(m_inputs.channel.channelType));
}

QRgb ChannelItemWrapper::nameColor() const
{
    return m_inputs.selected ? app_theme::AppColors::textHighlight : app_theme::AppColors::textStandard;
}

int ChannelItemWrapper::nameWeight() const
{
    return m_inputs.selected ? 500 : 400;
}

void ChannelItemWrapper::applyLooks()
{
    const Channel &channel = m_inputs.channel;
    const bool background = showsBackground();
    m_background->setActive(background);
    m_icon->setProps(ChannelIcon::Props{
        .kind = channel.channelType,
        .selected = m_inputs.selected,
        .home = channel.tag == ChannelTag::homePage,
        .unread = channel.unreadNumber >= 1 || channel.unreadMentionCount > 0,
        .dotRed = isDisturb(),
        .onBackground = background,
    });
    m_name->setProps(ui::FixedTextProps{.text = channel.name,
                                        .style = app_theme::AppTextStyle::of(14, nameWeight(), nameColor()),
                                        .height = qreal(kRowHeight),
                                        .alignment = Qt::AlignLeft | Qt::AlignVCenter,
                                        .selected = m_inputs.selected,
                                        .hovering = isHovering()});
}

void ChannelItemWrapper::refreshBadge()
{
    const Channel &channel = m_inputs.channel;
    const bool hoveringWithInvitation = !m_outline && isHovering() && m_invitation;
    const bool voice = isVoiceKind(channel.channelType);
    const bool mention = !m_outline && isTextKind(channel.channelType) && channel.unreadMentionCount != 0 &&
                         m_inputs.accessible;
    if (voice && !m_outline && !m_voiceBadge) {
        m_voiceBadge = new VoiceChannelBadge(this);
    }
    if (m_voiceBadge) {
        m_voiceBadge->setCounts(m_members, channel.maxMembers.value_or(0));
        m_voiceBadge->setVisible(voice && !hoveringWithInvitation);
    }
    if (mention && !m_mentionBadge) {
        m_mentionBadge = new ui::SessionBadge(channel.unreadMentionCount, isDisturb(), this);
        m_mentionBadge->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (m_mentionBadge) {
        m_mentionBadge->setCount(channel.unreadMentionCount, isDisturb());
        m_mentionBadge->setVisible(mention && !hoveringWithInvitation);
    }
    if (m_invitation) {
        m_invitation->setVisible(hoveringWithInvitation);
    }
    // Places the trailing element: right-aligned before the end gap.
    const int endGap = isHovering() ? 6 : (voice ? 8 : 12);
    const int right = width() - endGap;
    if (m_voiceBadge) {
        m_voiceBadge->move(right - m_voiceBadge->width(), 0);
    }
    if (m_mentionBadge) {
        m_mentionBadge->move(right - m_mentionBadge->width(), (kRowHeight - m_mentionBadge->height()) / 2);
    }
    if (m_invitation) {
        const QSize hint = m_invitation->sizeHint();
        m_invitation->setGeometry(right - hint.width(), (kRowHeight - hint.height()) / 2, hint.width(), hint.height());
    }
    int nameRight = right;
    for (QWidget *trailing : {static_cast<QWidget *>(m_voiceBadge), static_cast<QWidget *>(m_mentionBadge),
                              m_invitation.data()}) {
        if (trailing && !trailing->isHidden()) {
            nameRight = std::min(nameRight, trailing->x());
        }
    }
    const int left = 14 + 14 + 8;
    m_name->setGeometry(left, 0, std::max(0, nameRight - left), kRowHeight);
}

void ChannelItemWrapper::tapped(const QPoint &)
{
    if (m_outline || std::exchange(m_afterDoubleClick, false)) {
        return; // the release that ends a double click is no single click
    }
    if (isTextKind(m_inputs.channel.channelType)) {
        Q_EMIT m_context->channelSingleTapped(m_inputs.channel);
        return;
    }
    // Rows with a double click: the single click acts once no second click followed.
    if (!m_pendingTap) {
        m_pendingTap = new QTimer(this);
        m_pendingTap->setSingleShot(true);
        connect(m_pendingTap, &QTimer::timeout, this, [this] { Q_EMIT m_context->channelSingleTapped(m_inputs.channel); });
    }
    m_pendingTap->start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void ChannelItemWrapper::secondaryTapped(const QPoint &position)
{
    Q_EMIT m_context->channelMenuRequested(m_inputs.channel, mapToGlobal(position));
}

void ChannelItemWrapper::mousePressEvent(QMouseEvent *event)
{
    m_afterDoubleClick = false; // a double click's own press comes before it
    ui::InteractiveView::mousePressEvent(event);
}

void ChannelItemWrapper::mouseDoubleClickEvent(QMouseEvent *event)
{
    const ChannelTypeDetail kind = m_inputs.channel.channelType;
    // Text rows have no double click: both clicks already acted as single clicks.
    if (!m_outline && event->button() == Qt::LeftButton && !isTextKind(kind)) {
        if (m_pendingTap) {
            m_pendingTap->stop();
        }
        m_afterDoubleClick = true;
        Q_EMIT m_context->channelDoubleTapped(m_inputs.channel);
        event->accept();
        return;
    }
    ui::InteractiveView::mousePressEvent(event);
}

void ChannelItemWrapper::paintEvent(QPaintEvent *)
{
    if (!m_outline) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor box = QColor::fromRgba(app_theme::AppColors::panel);
    box.setAlphaF(0.6);
    painter.setBrush(box);
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
}

void ChannelItemWrapper::resizeEvent(QResizeEvent *event)
{
    ui::InteractiveView::resizeEvent(event);
    m_background->setGeometry(rect());
    refreshBadge();
}

// --- ChannelItemWithMembers ------------------------------------------------------------------------

ChannelItemWithMembers::ChannelItemWithMembers(ChannelListContext *context, const ChannelRowInputs &inputs,
                                               QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_inputs(inputs)
{
    setObjectName(QStringLiteral("ChannelItemWithMembers"));
    setAcceptDrops(true);
    m_dragState = new ui_user::DragItemStateNotifier(this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_row = new ChannelItemWrapper(context, inputs, false, content);
    column->addWidget(m_row);
    if (isVoiceKind(inputs.channel.channelType)) {
        m_members = new ChannelMemberListView(context, inputs.channel, inputs.voiceChannelForcedExpanded, content);
        column->addWidget(m_members, 0, Qt::AlignLeft);
        m_row->setMemberCount(m_members->memberCount());
        connect(m_members, &ChannelMemberListView::membersChanged, m_row, &ChannelItemWrapper::setMemberCount);
    }
    m_hints = new ui_user::DragInBorderWithPlaceHolder(content, this);
    m_hints->follow(m_dragState);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 2, 0, 0); // 2 px below the previous row
    outer->setSpacing(0);
    outer->addWidget(m_hints);
    m_drag = new DisabledRightPointDrag(
        m_row, DisabledRightPointDrag::Props{
                   .enabled = [this] { return m_context->canManageChannel() && m_inputs.channel.isNotHomePage(); },
                   .payload =
                       [this] {
                           return ChannelDraggableData{isTextKind(m_inputs.channel.channelType) ? DraggableType::textChannel
                                                                                                 : DraggableType::voiceChannel,
                                                       m_inputs.channel.id, std::nullopt};
                       },
                   .dragView = [this]() -> QWidget * {
                       auto *copy = new ChannelItemWrapper(m_context, m_inputs, true);
                       copy->resize(m_row->size());
                       return copy;
                   },
               });
}

bool ChannelItemWithMembers::setInputs(const ChannelRowInputs &inputs)
{
    if (inputs == m_inputs) {
        return false;
    }
    m_inputs = inputs;
    m_row->setInputs(inputs);
    if (m_members) {
        m_members->setChannel(inputs.channel);
        m_members->setForcedExpanded(inputs.voiceChannelForcedExpanded);
    }
    return true;
}

ChannelRowDropInfo ChannelItemWithMembers::dropInfo() const
{
    return ChannelRowDropInfo{m_inputs.channel, m_inputs.groupId, m_inputs.isLastTextChannel,
                              m_inputs.isLastChildOfGroup};
}

void ChannelItemWithMembers::dragEnterEvent(QDragEnterEvent *event)
{
    m_payload = ChannelDragCodec::decode(event->mimeData(), this);
    if (!m_payload) {
        event->ignore(); // not ours: nothing shown, nothing taken
        return;
    }
    m_accepted = ChannelDropRules::onChannelRow(*m_payload, dropInfo(), *m_dragState);
    // Taken on entry either way, so the row hears the leave; the moves say whether it drops.
    event->setDropAction(m_accepted ? Qt::MoveAction : Qt::IgnoreAction);
    event->accept();
}

void ChannelItemWithMembers::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_payload && m_accepted) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ChannelItemWithMembers::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_payload.reset();
    m_accepted = false;
    m_dragState->onDragDone();
    event->accept();
}

void ChannelItemWithMembers::dropEvent(QDropEvent *event)
{
    const auto payload = m_payload;
    const bool accepted = m_accepted;
    m_payload.reset();
    m_accepted = false;
    if (payload && accepted) {
        if (auto sent = ChannelDropRules::dropOnChannelRow(*payload, dropInfo())) {
            m_context->send(std::move(*sent));
        }
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
    m_dragState->onDragDone();
}

// --- Group header ----------------------------------------------------------------------------------

RawGroupItem::RawGroupItem(ChannelGroup group, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_group(std::move(group))
{
    setObjectName(QStringLiteral("RawGroupItem"));
    setFixedHeight(36);
    setMinimumWidth(200);
    setCursor(Qt::PointingHandCursor);
    m_indicator = new ui::ExpandedIcon(m_group.groupExpanded, false, false, this);
    m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, &RawGroupItem::applyLooks);
    applyLooks();
}

void RawGroupItem::setGroup(const ChannelGroup &group)
{
    m_group = group;
    applyLooks();
    update();
}

void RawGroupItem::applyLooks()
{
    m_indicator->setState(m_group.groupExpanded, nameColor() == app_theme::AppColors::textSecondary, isHovering());
}

QRgb RawGroupItem::nameColor() const
{
    if (isPressed() || (!m_group.groupExpanded && !isHovering())) {
        return app_theme::AppColors::textSecondary;
    }
    return app_theme::AppColors::textHighlight;
}

void RawGroupItem::tapped(const QPoint &)
{
    Q_EMIT toggled();
}

void RawGroupItem::secondaryTapped(const QPoint &position)
{
    Q_EMIT menuRequested(mapToGlobal(position));
}

void RawGroupItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal nameWidth = std::max(0, width() - 12 - 16 - 12 - 12);
    ui::FixedText::paint(painter, QRectF(12, 0, nameWidth, height()),
                         ui::FixedTextProps{.text = m_group.name,
                                            .style = app_theme::AppTextStyle::of(14, 500, nameColor()),
                                            .width = nameWidth, .height = qreal(height()),
                                            .alignment = Qt::AlignLeft | Qt::AlignVCenter});
}

void RawGroupItem::resizeEvent(QResizeEvent *event)
{
    ui::InteractiveView::resizeEvent(event);
    m_indicator->move(width() - 12 - 16, (height() - 16) / 2);
}

DraggableGroupItem::DraggableGroupItem(ChannelListContext *context, ChannelGroup group, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_group(std::move(group))
{
    setObjectName(QStringLiteral("DraggableGroupItem"));
    setAcceptDrops(true);
    m_dragState = new ui_user::DragItemStateNotifier(this);
    m_header = new RawGroupItem(m_group);
    m_outline = new ui_user::BorderOutline(m_header, false, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_outline);
    connect(m_dragState, &ui_user::DragItemStateNotifier::changed, this,
            [this](const ui_user::DragItemState &state) { m_outline->setShow(state.draggingChannel); });
    connect(m_header, &RawGroupItem::toggled, this,
            [this] { m_context->send(AreaAddOrRemoveOpenedChannelGroup{m_group.id}); });
    connect(m_header, &RawGroupItem::menuRequested, this, [this](QPoint globalPos) {
        if (m_context->canManageGroup()) {
            Q_EMIT m_context->groupMenuRequested(m_group, globalPos);
        }
    });
    m_openTimer.setSingleShot(true);
    connect(&m_openTimer, &QTimer::timeout, this, &DraggableGroupItem::openTimerFired);
    m_drag = new DisabledRightPointDrag(
        m_header, DisabledRightPointDrag::Props{
                      .enabled = [this] { return m_context->canManageGroup(); },
                      .payload = [this] { return ChannelDraggableData{DraggableType::group, m_group.id, std::nullopt}; },
                      .dragView = [this]() -> QWidget * {
                          auto *box = new ui_user::BackgroundBox(new RawGroupItem(m_group));
                          box->setFixedSize(294, 38);
                          return box;
                      },
                  });
}

bool DraggableGroupItem::setGroup(const ChannelGroup &group)
{
    if (group == m_group) {
        return false;
    }
    m_group = group;
    m_header->setGroup(group);
    if (m_group.groupExpanded) {
        m_openTimer.stop();
    }
    return true;
}

void DraggableGroupItem::openTimerFired()
{
    const ui_user::DragItemState &state = m_dragState->value();
    // Opens only: a group opened by hovering never closes again in the same drag.
    if ((state.draggingChannel || state.draggingGroup) && !m_group.groupExpanded) {
        m_context->send(AreaAddOrRemoveOpenedChannelGroup{m_group.id});
    }
}

void DraggableGroupItem::dragEnterEvent(QDragEnterEvent *event)
{
    m_payload = ChannelDragCodec::decode(event->mimeData(), this);
    if (!m_payload) {
        event->ignore();
        return;
    }
    const bool channel = m_payload->type == DraggableType::textChannel || m_payload->type == DraggableType::voiceChannel;
    if (channel && !m_group.groupExpanded && !m_openTimer.isActive()) {
        m_openTimer.start(timing::scaled(kOpenAfter));
    }
    m_accepted = ChannelDropRules::onGroupHeader(*m_payload, *m_dragState);
    event->setDropAction(m_accepted ? Qt::MoveAction : Qt::IgnoreAction);
    event->accept();
}

void DraggableGroupItem::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_payload && m_accepted) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void DraggableGroupItem::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_openTimer.stop();
    m_payload.reset();
    m_accepted = false;
    m_dragState->onDragDone();
    event->accept();
}

void DraggableGroupItem::dropEvent(QDropEvent *event)
{
    m_openTimer.stop();
    const auto payload = m_payload;
    const bool accepted = m_accepted;
    m_payload.reset();
    m_accepted = false;
    m_dragState->onDragDone();
    if (payload && accepted) {
        if (auto sent = ChannelDropRules::dropOnGroupHeader(*payload, m_group.id)) {
            m_context->send(std::move(*sent));
        }
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

GroupEndStrip::GroupEndStrip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GroupEndStrip"));
    setFixedHeight(1);
}

void GroupEndStrip::follow(ui_user::DragItemStateNotifier *state)
{
    disconnect(m_connection);
    m_connection = connect(state, &ui_user::DragItemStateNotifier::changed, this,
                           [this](const ui_user::DragItemState &value) {
                               if (m_lit != value.draggingGroup) {
                                   m_lit = value.draggingGroup;
                                   update();
                               }
                           });
}

void GroupEndStrip::paintEvent(QPaintEvent *)
{
    if (m_lit) {
        QPainter(this).fillRect(rect(), QColor::fromRgba(app_theme::AppColors::textHighlight));
    }
}

} // namespace zeph
