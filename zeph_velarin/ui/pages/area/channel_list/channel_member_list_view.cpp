#include "ui/pages/area/channel_list/channel_member_list_view.h"

#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "ui/pages/area/channel_list/channel_list_context.h"
#include "uikit/interaction/interactive_view.h"
#include "ui/pages/area/channel_list/voice_member_stream_builder.h"
#include "ui/pages/area/channel_list/channel_member_list.h"
#include "ui/pages/area/channel_list/channel_member_row.h"

#include <QPainter>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace zeph {

namespace {

constexpr auto kExpandedIcon = "assets/vectors/area/expanded.svg";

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
