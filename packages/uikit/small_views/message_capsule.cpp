#include "uikit/small_views/message_capsule.h"

#include "uikit/boxed_rows/boxed_icon.h"

#include <QHBoxLayout>

namespace ui {

MessageCapsule::MessageCapsule(Handler onReaction, Handler onReply, Handler onMore, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    const auto add = [&](const char *icon, const char *tooltip, Handler handler, bool swallowOthers) {
        BoxedIconProps props;
        props.source = QString::fromLatin1(icon);
        props.tooltip = QString::fromUtf8(tooltip);
        props.tooltipOffset = QPointF(0, 5);
        props.onTapUp = std::move(handler);
        if (swallowOthers) {
            // The reaction button takes the other taps too, so a right click on it does nothing.
            props.onTap = [] {};
            props.onTapDown = [](QPoint) {};
            props.onSecondaryTap = [](QPoint) {};
        }
        auto *button = new BoxedIcon(props);
        // An icon says nothing to a screen reader: it hears the tooltip.
        button->setAccessibleName(props.tooltip);
        m_buttons.append(button);
        row->addSpacing(8);
        row->addWidget(button);
    };
    add("assets/vectors/chat/emoji_add.svg", "回应表情", std::move(onReaction), true);
    if (onReply) {
        add("assets/vectors/chat/add_reply.svg", "回复", std::move(onReply), false);
    }
    add("assets/vectors/chat/more.svg", "更多", std::move(onMore), false);
    row->addSpacing(8);
}

} // namespace ui
