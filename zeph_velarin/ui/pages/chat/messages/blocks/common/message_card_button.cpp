#include "ui/pages/chat/messages/blocks/common/message_card_button.h"

#include "ui/pages/chat/messages/blocks/common/media_palette.h"

namespace zeph {
namespace {

bool isMark(MessageCardButtonType type)
{
    return type == MessageCardButtonType::fileAbsent || type == MessageCardButtonType::error;
}

} // namespace

QString MessageCardButton::src(MessageCardButtonType type)
{
    switch (type) {
    case MessageCardButtonType::play:
        return QStringLiteral("assets/vectors/chat/play_circle.svg");
    case MessageCardButtonType::openFolder:
        return QStringLiteral("assets/vectors/chat/attachment.svg");
    case MessageCardButtonType::download:
        return QStringLiteral("assets/vectors/chat/download.svg");
    case MessageCardButtonType::fileAbsent:
        return QStringLiteral("assets/vectors/chat/file_absent.svg");
    case MessageCardButtonType::error:
        return QStringLiteral("assets/vectors/chat/error.svg");
    }
    return {};
}

MessageCardButton::MessageCardButton(MessageCardButtonType type, std::function<void()> onTap, QWidget *parent)
    : MediaIconButton(src(type), 20, isMark(type) ? media_palette::errorBar : media_palette::buttonIcon, !isMark(type),
                      isMark(type) ? std::function<void()>() : std::move(onTap), parent)
    , m_type(type)
{
}

} // namespace zeph
