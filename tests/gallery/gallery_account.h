#pragma once

#include <QString>

namespace gallery {

/// The account page against the in-process test service: before the fetch, filled, a member;
/// the four crop dialogs, both GIF prompts and the name and introduction dialogs.
bool accountSheets(const QString &out);

} // namespace gallery
