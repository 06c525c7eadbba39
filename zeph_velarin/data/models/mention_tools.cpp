#include "data/models/mention_tools.h"

#include "etc/markdown/markdown_service.h"

#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace zeph::MentionTools {
namespace {

const QString kMarker = QStringLiteral("(met)");

} // namespace

QList<Mention> mentionList(const QString &text)
{
    // Same result as "\(met\)(.+?)\(met\)" scanned left to right, in linear time: an id is at
    // least one character, never crosses a line break and ends at the next marker.
    QList<qsizetype> markers;
    for (qsizetype at = text.indexOf(kMarker); at >= 0; at = text.indexOf(kMarker, at + kMarker.size()))
        markers.append(at);
    QList<qsizetype> breaksBefore(text.size() + 1, 0);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        breaksBefore[i + 1] = breaksBefore[i] + (c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029 ? 1 : 0);
    }
    QList<Mention> mentions;
    qsizetype k = 0;
    while (k < markers.size()) {
        const qsizetype idStart = markers[k] + kMarker.size();
        qsizetype j = k + 1;
        if (j < markers.size() && markers[j] == idStart)
            ++j; // an empty id is no id: the adjacent marker cannot close
        if (j >= markers.size())
            break;
        if (breaksBefore[markers[j]] != breaksBefore[idStart]) {
            ++k;
            continue;
        }
        mentions.append(Mention{text.mid(idStart, markers[j] - idStart), false, -1, RobotType::unknown});
        k = j + 1;
    }
    return mentions;
}

QString translateMention(const QString &text, const MentionNames &nameOf)
{
    QString result = text;
    for (const auto &mention : mentionList(text)) {
        QString replacement;
        if (mention.uid.contains(QLatin1String("All"))) {
            replacement = QStringLiteral("@全体成员");
        } else {
            const std::optional<QString> name = nameOf ? nameOf(mention.uid) : std::nullopt;
            replacement = QLatin1Char('@') + name.value_or(QStringLiteral("unknown"));
        }
        result.replace(kMarker + mention.uid + kMarker, replacement);
    }
    return result;
}

QString cleanMarkdownChar(const QString &text)
{
    return TextBuilder().build(MarkdownService::instance().praseContent(text));
}

void insertIntoTextEditingControllerText(const QString &text, QLineEdit &field)
{
    const QString value = field.text();
    qsizetype start = field.cursorPosition();
    qsizetype end = start;
    if (field.hasSelectedText()) {
        start = field.selectionStart();
        end = start + field.selectedText().size();
    }
    field.setText(value.left(start) + text + value.mid(end));
    field.setCursorPosition(int(start + text.size()));
}

void insertIntoTextEditingControllerText(const QString &text, QTextEdit &field)
{
    QTextCursor cursor = field.textCursor();
    cursor.insertText(text); // replaces the selection and leaves the caret after the text
    field.setTextCursor(cursor);
}

QString readableTextSync(const TextMessage &message, const MentionNames &nameOf)
{
    return cleanMarkdownChar(translateMention(message.content, nameOf));
}

} // namespace zeph::MentionTools
