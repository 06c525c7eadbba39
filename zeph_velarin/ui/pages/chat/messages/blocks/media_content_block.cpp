#include "ui/pages/chat/messages/blocks/media_content_block.h"

#include "logic/bloc/chatting/chatting_bloc.h"
#include "ui/pages/chat/messages/blocks/file_actions/file_message_actions.h"
#include "ui/pages/chat/messages/blocks/media_blocks.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"

#include <QPointer>

namespace zeph {

namespace {

// The holder a row's body lives in; the body itself is replaced when the kind changes.
class MediaBodyHolder final : public QWidget {
public:
    explicit MediaBodyHolder(QWidget *row)
        : QWidget(row)
        , m_row(qobject_cast<MessageRow *>(row))
    {
    }

    void bind(const Message &message, const QRect &rect)
    {
        setGeometry(rect);
        if (!media_blocks::rebind(m_body, message)) {
            delete m_body;
            ChattingBloc *bloc = m_row ? m_row->chatting() : nullptr;
            m_body = media_blocks::create(message, media_blocks::hostFor(bloc, this), this);
        }
        if (m_body) {
            m_body->setGeometry(QRect(QPoint(0, 0), rect.size()));
            m_body->show();
        }
    }

private:
    QPointer<MessageRow> m_row;
    QPointer<MediaBlock> m_body;
};

} // namespace

QSize MediaContentBlock::sizeFor(const Message &message, int width) const
{
    return media_blocks::size(message, width);
}

void MediaContentBlock::paint(QPainter &, const Message &, const QRect &, const MessageContentState &) const
{
    // The body widget paints itself.
}

QWidget *MediaContentBlock::createWidget(QWidget *row) const
{
    return new MediaBodyHolder(row);
}

void MediaContentBlock::bindWidget(QWidget *widget, const Message &message, const QRect &rect) const
{
    static_cast<MediaBodyHolder *>(widget)->bind(message, rect);
}

void MediaContentBlock::install(MessageContentBlocks &blocks)
{
    // One block per kind, so a row moving to another kind gets a fresh holder.
    for (const MessageKind kind : {MessageKind::image, MessageKind::video, MessageKind::audio, MessageKind::file,
                                   MessageKind::sticker, MessageKind::invite}) {
        blocks.set(kind, std::make_shared<MediaContentBlock>());
    }
}

ChattingFileActions::ChattingFileActions(ChattingBloc *bloc)
    : m_bloc(bloc)
{
}

void ChattingFileActions::copyFile(const Message &message)
{
    runDetached(FileMessageActions::copy(chattingSinkOf(m_bloc), message));
}

void ChattingFileActions::saveAs(const Message &message)
{
    runDetached(FileMessageActions::saveAs(chattingSinkOf(m_bloc), message));
}

void ChattingFileActions::openFolder(const Message &message)
{
    runDetached(FileMessageActions::openFolder(message, chattingSinkOf(m_bloc)));
}

void ChattingFileActions::addSticker(const Message &message)
{
    FileMessageActions::addSticker(message);
}

} // namespace zeph
