#pragma once

#include <QString>

namespace gallery {

/// The friend actions' three confirmations (block, with the request rows' note too, remove a
/// friend, unblock) as the dialog shows them.
bool friendActionsSheet(const QString &out);

} // namespace gallery
