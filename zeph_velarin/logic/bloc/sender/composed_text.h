#pragma once

#include "data/data/chat/rich_editor_provider.h"
#include "data/models/message.h"

#include <QList>
#include <QString>

namespace zeph {

/// A text as the composer hands it over when the user sends it: the body as typed, with its
/// style marks and mention markers ("(met)<id>(met)", one per chip), and the message tags shown
/// selected.
struct ComposedText {
    /// User-perceived characters one message may hold.
    static constexpr qsizetype kMaxChars = 2000;

    QString text;
    QList<RichEditorButtonType> tags;

    /// More user-perceived characters (grapheme clusters, markers included) than one message
    /// may hold.
    [[nodiscard]] static bool tooLong(const QString &text);
    /// The body without trailing white space, as it goes out; leading white space stays.
    [[nodiscard]] static QString trimmedEnd(QString text);
};

/// What the signed-in user may add to a text in the shown conversation, read when the text
/// goes (the server checks them too).
struct SendRights {
    bool mentionAll = false;
    bool important = false;
    bool official = false;
};

/// The parts of a text message drawn from a composed text and the user's rights.
struct OutgoingText {
    QString content;
    bool isMentionAll = false;
    QList<Mention> mentions;
    QList<MessageBackgroundStyle> styles;

    /// Mentions come from the markers of the text that goes out, never from another chat's
    /// leftovers; a mention of everybody without the right stays plain text. A tag without its
    /// right is dropped.
    [[nodiscard]] static OutgoingText from(const ComposedText &composed, const SendRights &rights);
};

} // namespace zeph
