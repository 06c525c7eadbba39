#include "ui/pages/area/page/area_chatting_page_wrapper.h"

#include "ui/pages/area/page/area_page_parts.h"
#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "bloc/observe.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_page_context.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_wrapper.h"
#include "data/models/channel.h"
#include "ui/pages/area/page/area_chatting_list_header.h"
#include "logic/cubit/member_panel/member_panel_flag.h"
#include "ui/pages/area/member_list/area_online_member_popup_button.h"

#include <QEasingCurve>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace zeph {

using namespace area_page_parts;

// ---- chat area frame ----

AreaChattingPageWrapper::AreaChattingPageWrapper(AreaBloc &bloc, QWidget *chatPage, TopMessageBloc *pins,
                                                 InvitationPresenter *invitations, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_pins(pins)
    , m_invitations(invitations)
    , m_column(new QWidget(this))
    , m_headerSlot(new QWidget)
    , m_page(chatPage)
{
    m_divider = new QWidget(this);
    m_divider->setObjectName(QStringLiteral("PopupDivider"));
    m_divider->setAttribute(Qt::WA_StyledBackground, true);
    m_divider->setStyleSheet(QStringLiteral("background:%1").arg(app_theme::cssColour(app_theme::AppColors::rule)));
    m_divider->hide();
    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_headerSlot);
    column->addWidget(chatPage, 1);
    auto *headerLayout = new QVBoxLayout(m_headerSlot);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto rebuildHeader = [this, headerLayout] {
        std::optional<Channel> channel = m_bloc ? channelOf(m_bloc->state()) : std::nullopt;
        delete m_header;
        m_header = new AreaChattingListHeader(channel, m_bloc, m_pins, m_invitations);
        headerLayout->addWidget(m_header);
        fillMemberButton();
    };
    rebuildHeader();
    // Rebuilt only when the selected channel's name changes (no channel is a value of its own).
    auto lastName = std::make_shared<std::optional<QString>>();
    if (auto c = channelOf(bloc.state())) {
        *lastName = c->name;
    }
    connect(&bloc, &bloc::BlocBase::stateChanged, this, [this, lastName, rebuildHeader] {
        if (!m_bloc) {
            return;
        }
        auto c = channelOf(m_bloc->state());
        std::optional<QString> name = c ? std::optional(c->name) : std::nullopt;
        if (name != *lastName) {
            *lastName = name;
            rebuildHeader();
        }
    });
    for (QVariantAnimation *a : {&m_topAnimation, &m_rightAnimation}) {
        a->setDuration(300);
        a->setEasingCurve(QEasingCurve::OutCubic);
    }
    connect(&m_topAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_top = v.toInt();
        place();
    });
    connect(&m_rightAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_right = v.toInt();
        place();
    });
}

void AreaChattingPageWrapper::animate(int &value, int target, QVariantAnimation &animation)
{
    animation.stop();
    if (!isVisible()) {
        value = target;
        place();
        return;
    }
    animation.setStartValue(value);
    animation.setEndValue(target);
    animation.start();
}

void AreaChattingPageWrapper::setVoiceDetailShown(bool shown)
{
    if (shown == m_voiceDetail) {
        return; // already there or on its way
    }
    m_voiceDetail = shown;
    animate(m_top, shown ? 309 : 0, m_topAnimation);
}

void AreaChattingPageWrapper::setMemberPanelShown(bool shown)
{
    animate(m_right, shown ? 240 : 0, m_rightAnimation);
}

void AreaChattingPageWrapper::setMemberPanel(QWidget *panel, MemberPanelFlag *flag)
{
    delete m_memberPanel;
    m_memberPanel = panel;
    m_memberFlag = flag;
    if (panel != nullptr) {
        panel->setParent(this);
        panel->show();
    }
    if (flag != nullptr) {
        connect(flag, &MemberPanelFlag::shownChanged, this, [this](bool shown) { setMemberPanelShown(shown); });
        setMemberPanelShown(flag->shown());
    }
    fillMemberButton();
    place();
}

void AreaChattingPageWrapper::fillMemberButton()
{
    auto *slot = m_header ? m_header->findChild<QWidget *>(QStringLiteral("memberListButtonSlot")) : nullptr;
    if (slot == nullptr || !m_memberFlag || slot->layout() != nullptr) {
        return;
    }
    auto *layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AreaOnlineMemberPopupButton(*m_memberFlag));
}

void AreaChattingPageWrapper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void AreaChattingPageWrapper::place()
{
    m_column->setGeometry(0, m_top, std::max(0, width() - m_right), std::max(0, height() - m_top));
    if (m_memberPanel) {
        // The panel keeps its width and stays at the right edge; the chat's inset uncovers it.
        // It moves down with the chat while the voice detail shows, which spans the whole width.
        constexpr int kPanelWidth = 240;
        const int panelTop = m_top + 21;
        m_memberPanel->setGeometry(width() - kPanelWidth, panelTop, kPanelWidth, std::max(0, height() - panelTop));
        m_memberPanel->raise();
    }
    const bool panelShown = m_memberFlag && m_memberFlag->shown();
    m_divider->setVisible(panelShown);
    if (panelShown) {
        m_divider->setGeometry(std::max(0, width() - m_right - 1), m_top, 1, std::max(0, height() - m_top));
        m_divider->raise();
    }
}

} // namespace zeph
