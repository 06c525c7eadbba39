#pragma once

namespace zeph {

class MemberPanelFlag;

/// Fills the send bar's slots (emoji button, add-on buttons, the rich editor's open button,
/// tags row, slow-mode bar), the restricted bars, and the timeline's "添加到表情" with the
/// composer's views. Called once at start-up. The emoji panel opens beside the member panel
/// while `memberPanel` says it shows (none: as if hidden).
void installSendBarExtras(MemberPanelFlag *memberPanel = nullptr);

} // namespace zeph
