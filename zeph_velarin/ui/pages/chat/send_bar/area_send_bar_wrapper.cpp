#include "ui/pages/chat/send_bar/area_send_bar_wrapper.h"

#include "bloc/observe.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "ui/pages/chat/send_bar/send_bar_notice.h"

#include <QVBoxLayout>

namespace zeph {

AreaSendBarBranch areaSendBarBranch(const AreaState &state)
{
    const std::optional<Channel> channel = state.selectedTextChannel();
    if (!channel) {
        return AreaSendBarBranch::none;
    }
    if (channel->disableText.contains(state.level)) {
        return AreaSendBarBranch::channelBlocked;
    }
    if (state.isTextForbidden) {
        return AreaSendBarBranch::forbidden;
    }
    return AreaSendBarBranch::normal;
}

QString AreaSendBarWrapper::hintFor(SenderMode mode, const QString &channelName)
{
    switch (mode) {
    case SenderMode::music:
        return QStringLiteral("请输入 歌名;;歌手");
    case SenderMode::chat:
        return QStringLiteral("请输入问题");
    case SenderMode::text:
        break;
    }
    return QStringLiteral("发送至频道 ") + channelName;
}

AreaSendBarWrapper::AreaSendBarWrapper(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
    , m_area(m_props.area)
{
    setObjectName(QStringLiteral("AreaSendBarWrapper"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(m_area, &bloc::BlocBase::stateChanged, this, [this] { rebuild(); });
    if (SenderBloc *sender = m_props.bar.sender) {
        // The hint follows the mode and the command state.
        bloc::observeSelect(*sender, this,
                            [](const SenderState &s) { return std::pair(int(s.mode), int(s.commandState)); },
                            [this](std::pair<int, int>) { updateHint(); });
    }
    rebuild();
}

void AreaSendBarWrapper::rebuild()
{
    if (!m_area) {
        return;
    }
    const AreaState &state = m_area->state();
    const AreaSendBarBranch branch = areaSendBarBranch(state);
    const auto channel = state.selectedTextChannel();
    m_channelName = channel ? channel->name : QString();
    if (m_built && branch == m_branch) {
        updateHint();
        return;
    }
    m_built = true;
    m_branch = branch;
    delete m_content;
    m_bar = nullptr;
    QWidget *content = nullptr;
    const RestrictedSendBarSlots &restricted = m_props.restricted;
    switch (branch) {
    case AreaSendBarBranch::none:
        content = new QWidget;
        content->setFixedHeight(0);
        break;
    case AreaSendBarBranch::channelBlocked:
        content = restricted.channelBlockedBar ? restricted.channelBlockedBar()
                                               : new SendBarNotice(QStringLiteral("你的身份组无法在该频道发言"));
        break;
    case AreaSendBarBranch::forbidden:
        content = restricted.forbiddenBar ? restricted.forbiddenBar(*m_area) : new SendBarNotice(QStringLiteral("禁言中"));
        break;
    case AreaSendBarBranch::normal: {
        SendBar::Props props = m_props.bar;
        const SenderMode mode = props.sender ? props.sender->state().mode : SenderMode::text;
        props.baseHint = hintFor(SenderMode::text, m_channelName);
        props.hintText = hintFor(mode, m_channelName);
        props.showMusicBot = true;
        props.mentionsEnabled = true;
        auto *bar = new SendBar(std::move(props));
        m_bar = bar;
        content = m_props.wrapNormal ? m_props.wrapNormal(bar) : bar;
        break;
    }
    }
    m_content = content;
    layout()->addWidget(content);
    updateGeometry();
}

void AreaSendBarWrapper::updateHint()
{
    if (m_bar) {
        // The pane opened later names the channel the bar sends to now.
        m_bar->setBaseHint(hintFor(SenderMode::text, m_channelName));
    }
    if (m_bar && m_props.bar.sender) {
        m_bar->setHintText(hintFor(m_props.bar.sender->state().mode, m_channelName));
    }
}

} // namespace zeph
