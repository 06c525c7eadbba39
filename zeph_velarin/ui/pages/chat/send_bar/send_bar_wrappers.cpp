#include "ui/pages/chat/send_bar/send_bar_wrappers.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "bloc/observe.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"

#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

using app_theme::AppColors;

RestrictedSendBarSlots &RestrictedSendBarSlots::installed()
{
    static RestrictedSendBarSlots instance;
    return instance;
}

SendBarNotice::SendBarNotice(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    setObjectName(QStringLiteral("SendBarNotice"));
    setFixedHeight(48);
}

void SendBarNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const auto style = app_theme::AppTextStyle::of(16, 400, AppColors::textSecondary);
    painter.setFont(style.font());
    painter.setPen(style.color);
    const QRect line(10, 0, width() - 20, 36);
    painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(m_text, Qt::ElideRight, line.width()));
    painter.fillRect(QRect(10, 37, width() - 20, 1), QColor::fromRgba(AppColors::rule));
}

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
    const RestrictedSendBarSlots &restricted = RestrictedSendBarSlots::installed();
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

MessageSenderBarWrapper::MessageSenderBarWrapper(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("MessageSenderBarWrapper"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

void MessageSenderBarWrapper::rebuild()
{
    delete m_content;
    m_bar = nullptr;
    const bool blocked = m_props.isBlocked && m_props.isBlocked(m_props.uid);
    if (blocked) {
        const RestrictedSendBarSlots &restricted = RestrictedSendBarSlots::installed();
        m_content = restricted.blockedBar ? restricted.blockedBar(m_props.uid)
                                          : new SendBarNotice(QStringLiteral("不能向黑名单用户发送消息"));
    } else {
        SendBar::Props props = m_props.bar;
        const QString name = m_props.nameOf ? m_props.nameOf(m_props.uid) : QString();
        props.hintText = QStringLiteral("发送给 ") + name;
        props.baseHint = props.hintText;
        props.showMusicBot = false;
        props.mentionsEnabled = false;
        m_bar = new SendBar(std::move(props));
        m_content = m_bar;
    }
    layout()->addWidget(m_content);
}

} // namespace zeph
