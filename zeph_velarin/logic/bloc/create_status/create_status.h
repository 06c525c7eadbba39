#pragma once

namespace zeph {

/// How far a create or rename request behind a dialog has come. One enumeration for every
/// dialog: each holder starts at the value it names and moves to `succeeded` (or `failed`).
enum class CreateStatus { initial, pending, creating, loading, succeeded, failed };

} // namespace zeph
