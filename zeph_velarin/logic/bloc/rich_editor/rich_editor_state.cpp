#include "logic/bloc/rich_editor/rich_editor_state.h"

namespace zeph {

RichEditorState RichEditorState::copyWith(const Changes &changes) const
{
    RichEditorState next = *this;
    if (changes.isOpenRichEditor) {
        next.isOpenRichEditor = *changes.isOpenRichEditor;
    }
    if (changes.hintText) {
        next.hintText = *changes.hintText;
    }
    if (changes.buttonStateMap) {
        next.buttonStateMap = *changes.buttonStateMap;
    }
    return next;
}

QString RichEditorState::toString() const
{
    QStringList on;
    for (auto it = buttonStateMap.cbegin(); it != buttonStateMap.cend(); ++it) {
        if (it.value()) {
            on.append(QString::number(int(it.key())));
        }
    }
    return QStringLiteral("RichEditorState(open: %1, hint: %2, on: [%3])")
        .arg(isOpenRichEditor ? QStringLiteral("true") : QStringLiteral("false"), hintText, on.join(QLatin1Char(',')));
}

} // namespace zeph
