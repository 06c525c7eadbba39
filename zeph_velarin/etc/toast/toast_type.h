#pragma once

namespace zeph {

/// `info`, `success` and `error` share one look; `small` is the compact hint.
enum class ToastType { info, success, error, small };

} // namespace zeph
