#include "logic/bloc/mention/mention_state.h"

#include "data/models/mention_tools.h"

#include <algorithm>

namespace zeph {

QList<Mention> MentionState::mentionList() const
{
    if (currentContentText.isEmpty()) {
        return {};
    }
    return MentionTools::mentionList(currentContentText);
}

bool MentionState::isMentionAll() const
{
    const QList<Mention> mentions = mentionList();
    return std::any_of(mentions.begin(), mentions.end(),
                       [](const Mention &mention) { return mention.uid.contains(QLatin1String("All")); });
}

QString MentionState::toString() const
{
    return QStringLiteral("MentionState { visible: %1, results: %2, times: %3, uid: %4, prefix: %5, area: %6, "
                          "channel: %7, keyWords: %8, deleteKeywords: %9, inside: %10 }")
        .arg(mentionVisible)
        .arg(searchResultList.size())
        .arg(currentMentionTimes)
        .arg(currentMentionUid)
        .arg(addAsPrefix)
        .arg(currentAreaId, currentChannelId, currentMentionKeyWords)
        .arg(needDeleteKeywords)
        .arg(inside);
}

} // namespace zeph
