#include "ui/pages/chat/messages/blocks/media_footer.h"

namespace zeph {
namespace {

MessageFooterItem footerText(const QString &label, bool error)
{
    return MessageFooterItem{MessageFooterItem::Kind::text, label, error};
}

MessageFooterItem footerButton(MessageFooterItem::Kind kind)
{
    switch (kind) {
    case MessageFooterItem::Kind::resend:
        return {kind, QStringLiteral("重新发送"), false};
    case MessageFooterItem::Kind::cancelUpload:
        return {kind, QStringLiteral("取消发送"), true};
    case MessageFooterItem::Kind::startDownload:
        return {kind, QStringLiteral("下载"), false};
    case MessageFooterItem::Kind::cancelDownload:
        return {kind, QStringLiteral("取消接收"), true};
    case MessageFooterItem::Kind::text:
        break;
    }
    return {};
}

struct Facts {
    MessageAttachmentState state;
    QString sizeText;
    QString progressText;
};

std::optional<Facts> footerFactsOf(const Message &message)
{
    if (const auto *v = message.as<VideoMessage>()) {
        return Facts{v->attachment.state(), v->fileSizeReadable(), v->progressAsText()};
    }
    if (const auto *a = message.as<AudioMessage>()) {
        return Facts{a->attachment.state(), a->fileSizeReadable(), a->progressAsText()};
    }
    if (const auto *f = message.as<FileMessage>()) {
        return Facts{f->attachment.state(), f->fileSizeReadable(), f->progressAsText()};
    }
    return std::nullopt;
}

} // namespace

QList<MessageFooterItem> mediaFooterItems(const Message &message, bool debugState)
{
    QList<MessageFooterItem> items;
    const auto facts = footerFactsOf(message);
    if (!facts) {
        return items;
    }
    using S = MessageAttachmentState;
    using K = MessageFooterItem::Kind;
    const MessageStatus status = message.state();
    const bool failed = status == MessageStatus::failed;
    const bool video = message.kind() == MessageKind::video;
    if (failed && facts->state == S::ready) {
        items.append(footerText(QStringLiteral("发送失败"), true));
    }
    if (failed && facts->state == S::missing) {
        items.append(footerText(video ? QStringLiteral("无法发送") : QStringLiteral("文件已丢失"), true));
    }
    if (video) {
        if (facts->state == S::absent && status == MessageStatus::success) {
            items.append(footerText(facts->sizeText, false));
        }
        if ((facts->state == S::uploading && status == MessageStatus::sending) || facts->state == S::downloading) {
            items.append(footerText(facts->progressText, false));
        }
    } else if (debugState) {
        items.append(footerText(toString(status), false)); // "MessageStatus.<member>"
    }
    if (failed && facts->state == S::ready) {
        items.append(footerButton(K::resend));
    }
    if (video && status == MessageStatus::success && facts->state == S::absent) {
        items.append(footerButton(K::startDownload));
    }
    if (facts->state == S::uploading && status == MessageStatus::sending) {
        items.append(footerButton(K::cancelUpload));
    }
    if (facts->state == S::downloading) {
        items.append(footerButton(K::cancelDownload));
    }
    return items;
}

} // namespace zeph
