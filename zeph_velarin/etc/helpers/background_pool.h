#pragma once

#include <QThreadPool>

namespace zeph {

/// The pool the client's own slow work runs on: decoding pictures, hashing files, converting
/// images. Qt splits large fills, scalings and conversions over its global pool and the UI thread
/// waits for those pieces, so work of ours queued there would make a paint wait for a decode.
[[nodiscard]] QThreadPool &backgroundPool();

} // namespace zeph
