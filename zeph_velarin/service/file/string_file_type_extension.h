#pragma once

#include <QString>
#include <QStringList>

namespace zeph {

/// Recognises media files by the end of a path or file name, case-insensitively; only the last
/// extension counts ("clip.tar.mp4" is a video).
struct StringFileTypeExtension {
    [[nodiscard]] static const QStringList &imageExtensions();
    [[nodiscard]] static const QStringList &videoExtensions();
    [[nodiscard]] static const QStringList &audioExtensions();

    [[nodiscard]] static bool checkExtension(const QString &text, const QStringList &extensions);
    [[nodiscard]] static bool isImage(const QString &text) { return checkExtension(text, imageExtensions()); }
    [[nodiscard]] static bool isVideo(const QString &text) { return checkExtension(text, videoExtensions()); }
    [[nodiscard]] static bool isAudio(const QString &text) { return checkExtension(text, audioExtensions()); }
};

} // namespace zeph
