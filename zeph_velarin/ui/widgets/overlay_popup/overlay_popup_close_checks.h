#pragma once

// For tests of views with a hover popup: its periodic close check, counted instead of waited out.

namespace zeph {

class OverlayPopupMixin;

/// Waits until the popup's periodic close check has run `count` more times (its timer is the
/// helper's own child, and the counting connection comes after the helper's, so each tick's check
/// has run when it is counted). False when the checks stop first: the popup closed.
[[nodiscard]] bool closeChecksPass(OverlayPopupMixin &popup, int count);

} // namespace zeph
