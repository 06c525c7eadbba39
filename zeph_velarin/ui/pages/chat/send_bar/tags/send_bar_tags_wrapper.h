#pragma once

#include "logic/bloc/sender/sender_state.h"
#include "ui/pages/chat/send_bar/tags/reply_tag.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tags_container.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class SenderBloc;

/// The composer's tags, rebuilt on its state, in the order reply, important, official, bot.
/// Placed by the send bar above its text and by the rich editor's toolbar.
class SendBarTagsWrapper final : public QWidget {
    Q_OBJECT
public:
    /// `sender` is not owned; `nameOf` names the replied message's sender (none: "").
    explicit SendBarTagsWrapper(SenderBloc *sender, ReplyTag::NameOf nameOf = {}, QWidget *parent = nullptr);
    [[nodiscard]] SendBarTagsContainer *container() const { return m_container; }
    /// The tags of a composer state, in order; their close actions go to `sender`.
    [[nodiscard]] static QList<QWidget *> tagsFor(const SenderState &state, SenderBloc *sender, const ReplyTag::NameOf &nameOf);

private:
    void rebuild();

    QPointer<SenderBloc> m_sender;
    ReplyTag::NameOf m_nameOf;
    SendBarTagsContainer *m_container = nullptr;
    QString m_shownKey;
};

} // namespace zeph
