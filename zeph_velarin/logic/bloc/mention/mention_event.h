#pragma once

#include "data/models/message.h"

#include <QString>

#include <variant>

namespace zeph {

/// A change of the composer's field: its selection (base and extent offsets) and text;
/// `search` false only records the text.
struct MentionTextToKeyWords {
    int selectionBase = -1;
    int selectionExtent = -1;
    QString text;
    bool search = true;
    friend bool operator==(const MentionTextToKeyWords &, const MentionTextToKeyWords &) = default;
};
struct MentionSearchBegin {
    QString keyWords;
    friend bool operator==(const MentionSearchBegin &, const MentionSearchBegin &) = default;
};
struct MentionSearchResult {
    friend bool operator==(const MentionSearchResult &, const MentionSearchResult &) = default;
};
struct MentionUpdateMentionVisible {
    bool visible = false;
    friend bool operator==(const MentionUpdateMentionVisible &, const MentionUpdateMentionVisible &) = default;
};
struct MentionUpdatedAreaInfo {
    QString areaId;
    QString channelId;
    friend bool operator==(const MentionUpdatedAreaInfo &, const MentionUpdatedAreaInfo &) = default;
};
struct MentionUpdatedInside {
    bool inside = false;
    friend bool operator==(const MentionUpdatedInside &, const MentionUpdatedInside &) = default;
};
struct MentionAddMention {
    QString uid;
    bool needDeleteKeywords = false;
    bool addAsPrefix = false;
    friend bool operator==(const MentionAddMention &, const MentionAddMention &) = default;
};
struct MentionAddMentionReply {
    QString uid;
    friend bool operator==(const MentionAddMentionReply &, const MentionAddMentionReply &) = default;
};

using MentionEvent = std::variant<MentionTextToKeyWords, MentionSearchBegin, MentionSearchResult, MentionUpdateMentionVisible,
                                  MentionUpdatedAreaInfo, MentionUpdatedInside, MentionAddMention, MentionAddMentionReply>;

} // namespace zeph
