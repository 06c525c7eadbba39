#pragma once

#include <QString>

#include <functional>

namespace zeph {

/// The folder media downloads go to: the system's downloads folder; without one the toast
/// "无法获取下载文件夹" and the sandbox's own download folder, never an empty target.
[[nodiscard]] QString messageDownloadFolder();
/// Test-only: replaces the system folder's lookup (none: the platform's).
void setSystemDownloadFolderForTest(std::function<QString()> lookup);

} // namespace zeph
