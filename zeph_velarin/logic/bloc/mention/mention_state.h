#pragma once

#include "data/models/message.h"

#include <QList>
#include <QString>

namespace zeph {

/// What the mention picker knows: whether its list shows, what the last search found, the
/// last chosen mention (and how it goes in), the shown channel and the composer's text.
struct MentionState {
    bool mentionVisible = false;
    QList<MentionMember> searchResultList;
    /// Change token of the last chosen mention: a counter, so choosing the same user twice
    /// always inserts twice.
    int currentMentionTimes = 0;
    bool addAsPrefix = false;
    /// "All" for everyone.
    QString currentMentionUid;
    QString currentAreaId;
    QString currentChannelId;
    /// The keyword searched, its "@" included; "" when none.
    QString currentMentionKeyWords;
    bool needDeleteKeywords = false;
    QString currentContentText;
    /// The pointer is over the list.
    bool inside = false;

    /// The mentions of the composer's text.
    [[nodiscard]] QList<Mention> mentionList() const;
    [[nodiscard]] bool isMentionAll() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const MentionState &, const MentionState &) = default;
};

} // namespace zeph
