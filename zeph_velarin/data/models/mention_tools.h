#pragma once

#include "data/models/message.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QTextEdit;

namespace zeph::MentionTools {

/// The display name of a user by uid, nothing when unknown. Callers pass the user cache's lookup so
/// these text tools stay free of providers.
using MentionNames = std::function<std::optional<QString>(const QString &uid)>;

/// One mention per "(met)<id>(met)" marker on a line, left to right, duplicates kept.
[[nodiscard]] QList<Mention> mentionList(const QString &text);
/// Markers as "@<name>" from `nameOf` ("@unknown" when not cached), "@全体成员" for All.
[[nodiscard]] QString translateMention(const QString &text, const MentionNames &nameOf);
/// The plain text of a message text: style marks dropped, styled words kept.
[[nodiscard]] QString cleanMarkdownChar(const QString &text);
/// Replaces the selection of the field by the text and puts the caret after it.
void insertIntoTextEditingControllerText(const QString &text, QLineEdit &field);
void insertIntoTextEditingControllerText(const QString &text, QTextEdit &field);
/// The content with mentions as names and without style marks.
[[nodiscard]] QString readableTextSync(const TextMessage &message, const MentionNames &nameOf);

} // namespace zeph::MentionTools
