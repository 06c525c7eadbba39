#pragma once

#include "ui/pages/chat/messages/message_decoration/message_content_block.h"
#include "ui/pages/chat/messages/message_decoration/message_actions.h"

namespace zeph {

class ChattingBloc;

/// The rows' content for the media kinds: the size comes from `media_blocks::size`, and the
/// body is a live widget (player, progress, viewer on a click) kept per row and rebound to
/// each record it shows.
class MediaContentBlock final : public MessageContentBlock {
public:
    [[nodiscard]] QSize sizeFor(const Message &message, int width, const TimelineItem &item = {}) const override;
    void paint(QPainter &painter, const Message &message, const QRect &rect, const MessageContentState &state) const override;
    [[nodiscard]] QWidget *createWidget(QWidget *row) const override;
    void bindWidget(QWidget *widget, const Message &message, const QRect &rect, const TimelineItem &item = {}) const override;

    /// Installs one block per media kind in the rows' table.
    static void install(MessageContentBlocks &blocks);
};

/// The invitation card under a text message whose first http(s) link carries an invitation
/// code (`textInvitationCode`): installed in the text block, which asks it for the card's size
/// and gives it the rect under the text; the card itself is a `MessageInviteBlock` by code, made
/// anew when the row shows another message or code.
class TextInvitationCardBlock final : public MessageContentBlock {
public:
    [[nodiscard]] QSize sizeFor(const Message &message, int width, const TimelineItem &item = {}) const override;
    void paint(QPainter &painter, const Message &message, const QRect &rect, const MessageContentState &state) const override;
    [[nodiscard]] QWidget *createWidget(QWidget *row) const override;
    void bindWidget(QWidget *widget, const Message &message, const QRect &rect, const TimelineItem &item = {}) const override;
};

/// The message menu's file entries ("复制", "另存为", "打开文件夹", "添加到表情") carried out by
/// the media file actions for one chat page's holder.
class ChattingFileActions final : public FileMessageActionHandler {
public:
    /// `addSticker`: "添加到表情" (the page's sticker holder; unset adds nothing).
    explicit ChattingFileActions(ChattingBloc *bloc, std::function<void(const Sticker &)> addSticker = {});
    void copyFile(const Message &message) override;
    void saveAs(const Message &message) override;
    void openFolder(const Message &message) override;
    void addSticker(const Message &message) override;

private:
    QPointer<ChattingBloc> m_bloc;
    std::function<void(const Sticker &)> m_addSticker;
};

} // namespace zeph
