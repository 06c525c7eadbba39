#include "ui/pages/chat/send_bar/tags/send_bar_tags_wrapper.h"

#include "data/data/chat/rich_editor_provider.h"
#include "data/models/robot_type.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "ui/pages/chat/messages/message_decoration/message_text_builder.h"
#include "ui/pages/chat/send_bar/tags/robot_mode_tag.h"
#include "ui/pages/chat/send_bar/tags/text_message_container_tag.h"

#include <QVBoxLayout>

#include <optional>

namespace zeph {

SendBarTagsWrapper::SendBarTagsWrapper(SenderBloc *sender, ReplyTag::NameOf nameOf, QWidget *parent)
    : QWidget(parent)
    , m_sender(sender)
    , m_nameOf(std::move(nameOf))
{
    setObjectName(QStringLiteral("SendBarTagsWrapper"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (m_sender) {
        connect(m_sender, &bloc::BlocBase::stateChanged, this, &SendBarTagsWrapper::rebuild);
    }
    rebuild();
}

QList<QWidget *> SendBarTagsWrapper::tagsFor(const SenderState &state, SenderBloc *senderBloc, const ReplyTag::NameOf &nameOf)
{
    QPointer<SenderBloc> sender = senderBloc;
    QList<QWidget *> tags;
    if (state.hasReplyMessage()) {
        tags.append(new ReplyTag(state.replyMessages.first(), nameOf, [sender] {
            if (sender) {
                sender->add(SenderReplyMessageUpdated{std::nullopt});
            }
        }));
    }
    for (RichEditorButtonType type : {RichEditorButtonType::important, RichEditorButtonType::official}) {
        if (state.specialStyleList.contains(type)) {
            tags.append(new TextMessageContainerTag(type, [sender, type] {
                if (sender) {
                    sender->add(SenderChangeSpecialMessageTagState{type, false});
                }
            }));
        }
    }
    if (state.mode != SenderMode::text) {
        const RobotType robot = state.mode == SenderMode::chat ? RobotType::chat : RobotType::music;
        tags.append(new RobotModeTag(robot, [sender] {
            if (sender) {
                sender->add(SenderModeChanged{SenderMode::text});
            }
        }));
    }
    return tags;
}

void SendBarTagsWrapper::rebuild()
{
    if (!m_sender) {
        return;
    }
    const SenderState &state = m_sender->state();
    // What the tags show; the row is made again only when it changes.
    QString key;
    if (state.hasReplyMessage()) {
        key += QStringLiteral("r:") + MessageTextBuilder::text(state.replyMessages.first(),
                                                            m_nameOf ? m_nameOf : ReplyTag::NameOf([](const QString &) {
                                                                return std::optional<QString>();
                                                            }));
    }
    key += QStringLiteral("|i%1o%2m%3").arg(state.importantSelected()).arg(state.officialSelected()).arg(int(state.mode));
    if (m_container != nullptr && key == m_shownKey) {
        return;
    }
    m_shownKey = key;
    const QList<QWidget *> tags = tagsFor(state, m_sender, m_nameOf);
    if (m_container != nullptr) {
        m_container->hide();
        m_container->deleteLater(); // a close click may be running inside it
    }
    m_container = new SendBarTagsContainer(tags, this);
    layout()->addWidget(m_container);
    m_container->setVisible(!tags.isEmpty());
    setVisible(!tags.isEmpty());
}

} // namespace zeph
