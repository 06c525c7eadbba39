#include "ui/pages/chat/send_bar/addons/send_bar_enabled_button.h"

#include "env_service/env_service.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/screen_share/screen_share_sharing_flag.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/area/lottery/create_lottery.h"
#include "ui/pages/chat/send_bar/addons/bot_item_chat_bot.h"
#include "ui/pages/chat/send_bar/addons/hovering_popup.h"
#include "ui/pages/chat/send_bar/addons/send_bar_overlay_item.h"
#include "ui/pages/chat/send_bar/addons/send_bar_popup_area.h"
#include "uikit/text_and_icons/fixed_icon.h"

#include <QPainter>
#include <QPointer>

namespace zeph {

namespace {
const QString kAreaRoute = QStringLiteral("/area/detail");
} // namespace

SendBarEnabledButton::SendBarEnabledButton(SendBarButtonType type, SendBarAddonContext context, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_type(type)
    , m_context(std::move(context))
    , m_popup(new HoveringPopup(this))
{
    setObjectName(type == SendBarButtonType::robot ? QStringLiteral("SendBarRobotButton") : QStringLiteral("SendBarFileButton"));
    setFixedSize(24, 24);
    setCursor(Qt::PointingHandCursor);
    if (!m_context.musicBotEnabled) {
        m_context.musicBotEnabled = [] {
            return env_service::EnvService::getEnvironmentBool(QStringLiteral("ZEPH_DEV_ENABLED_MUSIC_BOT"));
        };
    }
}

SendBarEnabledButton::~SendBarEnabledButton() = default;

bool SendBarEnabledButton::inArea() const
{
    return m_context.route && m_context.route().startsWith(kAreaRoute);
}

QList<QWidget *> SendBarEnabledButton::actions()
{
    QList<QWidget *> items;
    if (m_type == SendBarButtonType::robot) {
        QPointer<SenderBloc> sender = m_context.sender;
        items.append(new BotItemChatBot([this] { switchToBot(false); },
                                        [sender] { return sender ? sender->state().chatBotCommandTimestampAvailable : 0; },
                                        m_context.nowMs));
        if (m_context.musicBotEnabled()) {
            items.append(new SendBarOverlayItem({[this] { switchToBot(true); }, {}, kMusicBotTitle,
                                                 QStringLiteral("assets/vectors/chat/music_bot.svg"), std::nullopt, true, false}));
        }
        return items;
    }
    items.append(new SendBarOverlayItem({[this] { uploadFile(); }, {}, kUploadTitle,
                                         QStringLiteral("assets/vectors/chat/document_arrow_up.svg"), std::nullopt, true, false}));
    if (!inArea()) {
        return items;
    }
    if (m_context.area != nullptr && m_context.area->state().canLottery()) {
        items.append(new SendBarOverlayItem({[this] { openLottery(); }, {}, kLotteryTitle, QStringLiteral("assets/vectors/chat/gift.svg"),
                                             std::nullopt, true, false}));
    }
    items.append(accompanimentItem());
    return items;
}

QWidget *SendBarEnabledButton::accompanimentItem()
{
    auto *item = new SendBarOverlayItem({});
    item->setObjectName(QStringLiteral("AccompanimentItem"));
    QPointer<SendBarEnabledButton> self(this);
    auto refresh = [self, item] {
        if (!self) {
            return;
        }
        const bool sharing = self->m_context.isScreenSharing && self->m_context.isScreenSharing();
        const bool playing = self->m_context.accompaniment != nullptr && self->m_context.accompaniment->isPlay();
        SendBarOverlayItem::Props props;
        props.title = kAccompanimentTitle;
        props.icon = QStringLiteral("assets/vectors/area/music_play.svg");
        props.ownColours = playing;
        props.disabled = sharing;
        if (sharing) {
            props.tooltip = kScreenShareTooltip;
        }
        props.onTapUp = [self](QPoint at) {
            if (self) {
                self->playAccompaniment(at);
            }
        };
        item->setProps(props);
    };
    refresh();
    if (m_context.accompaniment != nullptr) {
        connect(m_context.accompaniment, &AccompanimentMenu::changed, item, refresh);
    }
    if (m_context.screenShare != nullptr) {
        connect(m_context.screenShare, &ScreenShareSharingFlag::changed, item, refresh);
    }
    return item;
}

void SendBarEnabledButton::closeMentions() const
{
    if (m_context.closeMentionList) {
        m_context.closeMentionList();
    }
}

void SendBarEnabledButton::requestFocus() const
{
    if (m_context.focus != nullptr) {
        m_context.focus->requestSendBarTextFieldFocus(true);
    }
}

void SendBarEnabledButton::switchToBot(bool music)
{
    closeMentions();
    if (m_context.sender != nullptr) {
        m_context.sender->add(SenderModeChanged{music ? SenderMode::music : SenderMode::chat});
    }
    m_popup->hideOverlay();
    requestFocus();
}

void SendBarEnabledButton::openLottery()
{
    closeMentions();
    if (m_context.area != nullptr) {
        const QString areaId = m_context.area->areaId();
        const QString channelId = m_context.area->state().selectedTextChannelId;
        if (m_context.openLottery) {
            m_context.openLottery(this, areaId, channelId);
        } else {
            openCreateLotteryDialog(this, m_context.area->session().commands(), areaId, channelId);
        }
    }
    m_popup->hideOverlay();
    requestFocus();
}

void SendBarEnabledButton::uploadFile()
{
    if (!m_context.getFile) {
        return;
    }
    // The picker is a dialog of its own: the popup does not stay open beneath it.
    closeMentions();
    m_popup->hideOverlay();
    QPointer<SendBarEnabledButton> self(this);
    const std::optional<QString> path = m_context.getFile();
    // The picker runs its own loop: the button may be gone by now.
    if (!path || !self || !m_context.processFileToSend) {
        return;
    }
    m_context.processFileToSend(*path);
}

void SendBarEnabledButton::playAccompaniment(QPoint globalPosition)
{
    closeMentions();
    m_popup->hideOverlay();
    if (m_context.voice == nullptr || !m_context.voice->inVoiceChannel()) {
        ToastService::info(kNoVoiceToast);
        return;
    }
    if (m_context.accompaniment != nullptr) {
        const int dy = m_context.accompaniment->isPlay() ? -267 : -227;
        m_context.accompaniment->showAt(globalPosition + QPoint(-90, dy));
    }
}

void SendBarEnabledButton::enterEvent(QEnterEvent *event)
{
    ui::InteractiveView::enterEvent(event);
    if (m_context.accompaniment != nullptr) {
        m_context.accompaniment->dismiss();
    }
    m_popup->showOverlay(new SendBarPopupArea(actions()));
}

void SendBarEnabledButton::leaveEvent(QEvent *event)
{
    ui::InteractiveView::leaveEvent(event);
    m_popup->onExitButton();
}

void SendBarEnabledButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::FixedIconProps icon;
    icon.source = m_type == SendBarButtonType::robot ? QStringLiteral("assets/rasters/bot.png")
                                                      : QStringLiteral("assets/vectors/chat/add.svg");
    icon.size = 24;
    icon.fit = ui::BoxFit::contain;
    icon.hover = isHovering();
    icon.pressed = isPressed();
    // The robot picture keeps its own colours; the plus is tinted by state.
    icon.stateImages = false;
    ui::FixedIcon::paint(painter, QPointF(0, 0), icon);
}

} // namespace zeph
