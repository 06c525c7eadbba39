#include "ui/pages/chat/send_bar/tags/text_message_container_tag.h"

#include "ui/pages/chat/send_bar/tags/send_bar_tag_parts.h"

namespace zeph {

using namespace send_bar_tag_parts;

QString TextMessageContainerTag::iconOf(RichEditorButtonType type)
{
    return type == RichEditorButtonType::official ? QStringLiteral("assets/vectors/chat/official.svg")
                                                  : QStringLiteral("assets/vectors/chat/important.svg");
}

TextMessageContainerTag::TextMessageContainerTag(RichEditorButtonType type, std::function<void()> onDismiss, QWidget *parent)
    : SendBarTagChip({icon(iconOf(type), 14)}, std::move(onDismiss), parent)
    , m_type(type)
{
    setObjectName(type == RichEditorButtonType::official ? QStringLiteral("OfficialTag") : QStringLiteral("ImportantTag"));
}

} // namespace zeph
