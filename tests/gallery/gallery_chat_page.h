#pragma once

#include <QString>

namespace gallery {

/// The chat page's parts: the welcome picture, the chat bar's tab header with its dots, direct
/// chat rows with their badges, the friends page's headers and its list frame in each state.
bool chatPageSheet(const QString &out);

} // namespace gallery
