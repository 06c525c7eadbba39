#pragma once

namespace zeph {

/// Fills the send bar's slots (emoji button, add-on buttons, the rich editor's open button,
/// tags row, slow-mode bar), the restricted bars, and the timeline's "添加到表情" with the
/// composer's views. Called once at start-up.
void installSendBarExtras();

} // namespace zeph
