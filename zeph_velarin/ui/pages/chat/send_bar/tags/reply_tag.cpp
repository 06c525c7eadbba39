#include "ui/pages/chat/send_bar/tags/reply_tag.h"

#include "app_theme/app_colors.h"
#include "ui/pages/chat/messages/message_decoration/message_text_builder.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tag_parts.h"

namespace zeph {

using namespace send_bar_tag_parts;

ReplyTag::ReplyTag(const Message &message, const NameOf &nameOf, std::function<void()> onDismiss, QWidget *parent)
    : SendBarTagChip({new ElidedLine(MessageTextBuilder::text(message, nameOf ? nameOf : NameOf([](const QString &) {
                                                                                           return std::optional<QString>();
                                                                                       })),
                                     app_theme::AppColors::textSecondary, 320)},
                     std::move(onDismiss), parent)
    , m_preview(MessageTextBuilder::text(message, nameOf ? nameOf : NameOf([](const QString &) { return std::optional<QString>(); })))
{
    setObjectName(QStringLiteral("ReplyTag"));
}

} // namespace zeph
