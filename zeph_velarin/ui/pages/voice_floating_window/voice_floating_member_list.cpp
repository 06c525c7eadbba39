#include "ui/pages/voice_floating_window/voice_floating_member_list.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "dyn_mouse_scroll/dyn_mouse_scroll.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "logic/cubit/internet/internet_cubit.h"
#include "ui/pages/area/channel_list/voice_member_stream_builder.h"
#include "ui/pages/voice_floating_window/voice_floating_member_list_cell.h"
#include "ui/pages/voice_floating_window/voice_floating_member_strip.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>

namespace zeph {

VoiceFloatingMemberList::VoiceFloatingMemberList(VoiceFloatingContext context, FloatingWindowTooltipCubit *tooltip, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_tooltip(tooltip)
{
    setObjectName(QStringLiteral("VoiceFloatingMemberList"));
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *stack = new QStackedLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);

    m_text = new ui::FixedText({.style = app_theme::AppTextStyle::of(12, 400, app_theme::AppColors::textSecondary),
                                .height = qreal(kHeight),
                                .alignment = Qt::AlignCenter});
    m_text->setObjectName(QStringLiteral("VoiceFloatingMemberListNotice"));
    stack->addWidget(m_text);

    m_scroll = new dyn_mouse_scroll::DynMouseScroll(
        dyn_mouse_scroll::ScrollPhysics::clamping, 200,
        [this](dyn_mouse_scroll::ScrollController &controller, dyn_mouse_scroll::ScrollPhysics) -> QWidget * {
            auto *area = new QScrollArea;
            area->setFrameShape(QFrame::NoFrame);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setWidgetResizable(false);
            area->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            area->setAttribute(Qt::WA_TranslucentBackground);
            area->viewport()->setAutoFillBackground(false);
            area->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;border:none;}"));
            if (m_strip == nullptr) {
                m_strip = new VoiceFloatingMemberStrip(m_context, m_tooltip);
            }
            area->setWidget(m_strip);
            m_strip->setAutoFillBackground(false); // the scroll area fills its widget; the panel shows through
            controller.attach(area->horizontalScrollBar());
            auto show = [this, area] { m_strip->showRange(area->horizontalScrollBar()->value(), area->viewport()->width()); };
            connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, m_strip, show);
            connect(area->horizontalScrollBar(), &QScrollBar::rangeChanged, m_strip, show);
            m_area = area;
            return area;
        },
        this);
    stack->addWidget(m_scroll);

    if (m_context.detail) {
        connect(m_context.detail, &bloc::BlocBase::stateChanged, this, &VoiceFloatingMemberList::follow);
    }
    if (m_context.internet) {
        connect(m_context.internet, &bloc::BlocBase::stateChanged, this, &VoiceFloatingMemberList::follow);
    }
    follow();
}

VoiceFloatingMemberList::~VoiceFloatingMemberList() = default;

QList<VoiceChannelMember> VoiceFloatingMemberList::stripOrder(const VoiceChannelMembers &members)
{
    QList<VoiceChannelMember> sorted = members.listVoiceDetailSort();
    sorted.removeIf([](const VoiceChannelMember &m) { return m.id.isEmpty(); });
    return sorted;
}

VoiceFloatingMemberList::Followed VoiceFloatingMemberList::followed() const
{
    Followed now;
    now.networkLost = m_context.internet && m_context.internet->state().networkLost;
    if (m_context.detail) {
        const VoiceChannelDetailState &detail = m_context.detail->state();
        // Following a channel is enough: its cards come a moment later (durations are fetched
        // first), and the strip shows the server's live list anyway.
        now.hasMembers = !detail.personAndLevel.isEmpty() || !detail.channelId.isEmpty();
        now.channelId = detail.channelId;
        now.areaId = detail.areaId;
        if (m_context.voiceMembers == nullptr) {
            now.cards = detail.personAndLevelString();
        }
    }
    return now;
}

void VoiceFloatingMemberList::follow()
{
    const Followed now = followed();
    if (m_followed == now) {
        return; // a talking or sticker change of the same channel
    }
    m_followed = now;
    auto *stack = static_cast<QStackedLayout *>(layout());
    if (now.networkLost || !now.hasMembers) {
        const QString text = now.networkLost ? kNetworkLost : kNoVoice;
        m_text->setProps({.text = text,
                          .style = app_theme::AppTextStyle::of(12, 400, app_theme::AppColors::textSecondary),
                          .height = qreal(kHeight),
                          .alignment = Qt::AlignCenter});
        m_text->setAccessibleName(text);
        stack->setCurrentWidget(m_text);
        return;
    }
    stack->setCurrentWidget(m_scroll);
    if (m_context.voiceMembers != nullptr) {
        if (m_live == nullptr) {
            m_live = new VoiceMemberStreamBuilder(
                *m_context.voiceMembers, now.areaId, now.channelId,
                [this](const std::optional<VoiceChannelMembers> &members) { showMembers(members); }, this);
            showMembers(m_live->members());
        } else {
            m_live->setIds(now.areaId, now.channelId);
        }
        return;
    }
    // Without the live lists (sheets, tests of the views alone) the detail's cards are the list.
    VoiceChannelMembers cards{now.channelId, now.areaId, {}};
    for (const VoiceChannelCardItem &card : m_context.detail->state().personAndLevel) {
        VoiceChannelMember member;
        member.id = card.person;
        member.isBot = card.isBot;
        member.botType = card.botType;
        member.level = card.level;
        member.enterTime = card.enterTimeString.isEmpty() ? QStringLiteral("0") : card.enterTimeString;
        cards.members.append(member);
    }
    showMembers(cards);
}

void VoiceFloatingMemberList::showMembers(const std::optional<VoiceChannelMembers> &members)
{
    QList<VoiceChannelMember> strip = members ? stripOrder(*members) : QList<VoiceChannelMember>{};
    if (m_context.hundred() && !strip.isEmpty()) {
        strip = QList<VoiceChannelMember>(kHundred, strip.first());
    }
    m_members = strip;
    if (m_strip != nullptr) {
        m_strip->setMembers(std::move(strip));
        if (m_area != nullptr) {
            m_strip->showRange(m_area->horizontalScrollBar()->value(), m_area->viewport()->width());
        }
    }
}

QString VoiceFloatingMemberList::notice() const
{
    auto *stack = static_cast<QStackedLayout *>(layout());
    return stack->currentWidget() == m_text ? m_text->props().text : QString();
}

QList<VoiceFloatingMemberListCell *> VoiceFloatingMemberList::builtCells() const
{
    return m_strip != nullptr ? m_strip->builtCells() : QList<VoiceFloatingMemberListCell *>{};
}

} // namespace zeph
