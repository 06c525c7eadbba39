#include "ui/pages/chat/send_bar/emoji/send_emoji_button.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/widgets/user/emoji_picker_presenter.h"

#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace zeph {

SendEmojiButton::SendEmojiButton(Props props, QWidget *parent)
    : InteractiveView(parent)
    , m_props(std::move(props))
    , m_presenter(new EmojiPickerPresenter(this, m_props.panel))
{
    setObjectName(QStringLiteral("SendEmojiButton"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSize, kSize);
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] { update(); });
}

QPointF SendEmojiButton::panelPosition(QSize windowSize, bool popupMemberView, const QString &route)
{
    const int extra = popupMemberView && route.startsWith(QLatin1String("/area/detail")) ? 240 : 0;
    return {qreal(windowSize.width() - 276 - 10 - extra), qreal(windowSize.height() - 278 - 52)};
}

void SendEmojiButton::open()
{
    if (!isVisible() || window() == nullptr) {
        return;
    }
    const bool popup = m_props.isPopupMemberView && m_props.isPopupMemberView();
    const QString route = m_props.route ? m_props.route() : QString();
    const QPointF at = panelPosition(window()->size(), popup, route);
    const QPointer<RichEditingController> controller = m_props.controller;
    const QPointer<SenderBloc> sender = m_props.sender;
    const QPointer<AppFocusCubit> focus = m_props.focus;
    auto refocus = [focus] {
        if (focus && !focus->isClosed()) {
            focus->requestSendBarTextFieldFocus(true);
        }
    };
    m_presenter->showEmoji(
        true,
        [controller, refocus](const Emoji &emoji) {
            if (controller) {
                controller->replaceSelection(emoji.character);
            }
            refocus();
        },
        at, {PanelType::emoji, PanelType::sticker},
        [sender, refocus](const Sticker &sticker) {
            if (sender && !sender->isClosed()) {
                sender->add(SenderSendStickerMessage{sticker, std::nullopt});
            }
            refocus();
        });
}

void SendEmojiButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isHovering() || isPressed() || m_presenter->isOpen()) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 4, 4);
        painter.fillPath(path, QColor::fromRgba(isPressed() ? AppColors::pressVeil : AppColors::hoverVeil));
    }
    // The face drawn in line strokes, in the colour of the bar's other icons.
    const QColor ink = QColor::fromRgba(isHovering() ? AppColors::textHighlight : AppColors::textSecondary);
    QPen pen(ink, 1.6);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF face = QRectF(rect()).adjusted(8, 8, -8, -8);
    painter.drawEllipse(face);
    painter.setBrush(ink);
    painter.setPen(Qt::NoPen);
    const qreal eye = face.width() / 10;
    painter.drawEllipse(QPointF(face.center().x() - face.width() / 5, face.center().y() - face.height() / 8), eye, eye);
    painter.drawEllipse(QPointF(face.center().x() + face.width() / 5, face.center().y() - face.height() / 8), eye, eye);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF smile(face.center().x() - face.width() / 4, face.center().y() - face.height() / 8, face.width() / 2,
                       face.height() / 2.6);
    painter.drawArc(smile, 200 * 16, 140 * 16);
}

} // namespace zeph
