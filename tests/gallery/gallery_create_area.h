#pragma once

#include <QString>

namespace gallery {

/// The create-area dialog: the choice (empty, searching, not found, found), the templates, the
/// form (default picture, uploaded picture, "创建" off), the cards and the picture mask.
bool createAreaSheets(const QString &out);

} // namespace gallery
