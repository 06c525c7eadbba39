#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zeph {

/// What the clipboard holds: encoded image bytes, text and copied file paths.
struct PasteboardData {
    std::optional<QString> text;
    QStringList files;
    std::optional<QByteArray> image;
};

class ClipboardService {
public:
    /// Shows a success (true) or error (false) toast; installed by the toast service.
    using Notifier = std::function<void(bool success, const QString &text)>;
    static void setNotifier(Notifier notifier);

    /// Puts the text on the system clipboard; with `notification`, a toast tells the outcome.
    static bool copy(const QString &text, bool notification = false,
                     const QString &notificationString = QStringLiteral("复制成功"));
    /// Puts local files on the clipboard as the file managers take them: a URI list and the
    /// desktop's copied-files form. Replaces any text. False when there is no clipboard, a path
    /// is empty, or the clipboard does not hold the files afterwards.
    static bool copyFiles(const QStringList &paths);
    /// Image (PNG bytes), text and local file paths currently on the clipboard.
    [[nodiscard]] static PasteboardData readFilesOrTextFromClipboard();
};

} // namespace zeph
