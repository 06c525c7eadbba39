#pragma once

namespace zeph {

/// How far a create or rename request behind a dialog has come. One enumeration for every
/// dialog: each holder starts at the value it names (`creating` also stands for "idle, or in
/// flight" in the area administration's dialogs) and moves to `succeeded` (or `failed`).
enum class CreateStatus { pending, creating, succeeded, failed };

} // namespace zeph
