#pragma once

#include "ui/widgets/user/user_source.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace zeph {

class MentionBloc;
class SendMentionList;
class UserSource;

/// What the list's content needs from the page it opens over.
struct MentionOverlayContext {
    /// The field the list is anchored to (the send bar's or the rich editor's).
    QPointer<QWidget> field;
    MentionBloc *mention = nullptr;
    /// The user may mention everyone in the shown area.
    std::function<bool()> canMentionAll;
    UserSource *users = nullptr; // null: the views' current source when the rows are built
};

/// The one open mention list of the process, in the window's overlay layer: above the send bar
/// field (right-aligned, 10 px up), or for the rich editor below the caret line when 243 px
/// remain under it and above it otherwise. The content follows every `MentionState`.
class ShowMentionOverlay final {
public:
    static void showMentionList(const MentionOverlayContext &context, bool isRich, std::optional<QPoint> offset);
    /// Removes and releases the open list; nothing when none is open.
    static void closeMentionList();
    /// The open list's entry, null when none.
    [[nodiscard]] static QWidget *entry();
    /// The list shown in the open entry now, null when none.
    [[nodiscard]] static SendMentionList *list();
};

} // namespace zeph
