#pragma once

#include <QString>

namespace gallery {

/// Text message rows: marks, links (normal, pressed, failed), mention chips, the single large
/// emoji, a failed message and reply quotes.
bool textMessagesSheet(const QString &out);
/// Message menus by status, sender, bot, privileges and pinned state.
bool messageMenusSheet(const QString &out);
/// The report dialog: the form, the form with "其他问题", the thank-you view.
bool reportDialogSheet(const QString &out);

} // namespace gallery
