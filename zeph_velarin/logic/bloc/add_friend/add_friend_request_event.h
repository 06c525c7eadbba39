#pragma once

#include <QString>

#include <variant>

namespace zeph {

/// The search field's text changed.
struct AddFriendSearchKeywordChanged {
    QString keyword;
    friend bool operator==(const AddFriendSearchKeywordChanged &, const AddFriendSearchKeywordChanged &) = default;
};
/// The user submitted the field's text.
struct AddFriendSearchRequestSubmitEvent {
    QString text;
    [[nodiscard]] QString pid() const { return text.trimmed(); }
    friend bool operator==(const AddFriendSearchRequestSubmitEvent &, const AddFriendSearchRequestSubmitEvent &) = default;
};
/// Looks up the user of `pid`.
struct AddFriendSearchRequestEvent {
    QString pid;
    friend bool operator==(const AddFriendSearchRequestEvent &, const AddFriendSearchRequestEvent &) = default;
};
/// The field was cleared.
struct AddFriendSearchResetEvent {
    friend bool operator==(const AddFriendSearchResetEvent &, const AddFriendSearchResetEvent &) = default;
};

using AddFriendRequestEvent = std::variant<AddFriendSearchKeywordChanged, AddFriendSearchRequestSubmitEvent,
                                           AddFriendSearchRequestEvent, AddFriendSearchResetEvent>;

} // namespace zeph
