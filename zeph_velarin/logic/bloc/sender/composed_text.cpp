#include "logic/bloc/sender/composed_text.h"

#include "constants/text_tools.h"
#include "data/models/mention_tools.h"

namespace zeph {

bool ComposedText::tooLong(const QString &text)
{
    return CharsetTool::charLength(text) > kMaxChars;
}

QString ComposedText::trimmedEnd(QString text)
{
    while (!text.isEmpty() && text.back().isSpace()) {
        text.chop(1);
    }
    return text;
}

OutgoingText OutgoingText::from(const ComposedText &composed, const SendRights &rights)
{
    OutgoingText outgoing;
    outgoing.content = ComposedText::trimmedEnd(composed.text);
    for (const Mention &mention : MentionTools::mentionList(outgoing.content)) {
        if (mention.uid == QLatin1String("All")) {
            if (rights.mentionAll) {
                outgoing.isMentionAll = true;
                outgoing.mentions.append(mention);
            }
            continue;
        }
        outgoing.mentions.append(mention);
    }
    if (composed.tags.contains(RichEditorButtonType::important) && rights.important) {
        outgoing.styles.append(MessageBackgroundStyle::important);
    }
    if (composed.tags.contains(RichEditorButtonType::official) && rights.official) {
        outgoing.styles.append(MessageBackgroundStyle::official);
    }
    return outgoing;
}

} // namespace zeph
