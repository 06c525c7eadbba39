#pragma once

#include "data/models/sticker.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace zeph {

enum class MessageAttachmentState { unknown, ready, uploading, downloading, absent, missing };

/// "MessageAttachmentState.<member>".
[[nodiscard]] QString toString(MessageAttachmentState state);

/// Base of every attachment; `id` is always "" in records the client builds.
struct MessageAttachment {
    QString id;
    QString fileKey;
    friend bool operator==(const MessageAttachment &, const MessageAttachment &) = default;
};

struct MessageAttachmentFileChanges {
    std::optional<QString> fileKey;
    std::optional<QString> originPath;
    std::optional<double> progress;
    std::optional<QString> saveAsPath;
};

struct MessageAttachmentFile : MessageAttachment {
    double progress = 0;
    QString originPath;
    QString saveAsPath;
    qint64 fileSize = 0;

    [[nodiscard]] QString filePath() const;
    [[nodiscard]] QString filePathOrigin() const;
    [[nodiscard]] QString fileName() const;
    [[nodiscard]] QString fileExtension() const;
    [[nodiscard]] MessageAttachmentState state() const;
    [[nodiscard]] MessageAttachmentFile copyWith(const MessageAttachmentFileChanges &changes) const;
    friend bool operator==(const MessageAttachmentFile &, const MessageAttachmentFile &) = default;
};

struct MessageAttachmentAudio : MessageAttachmentFile {
    [[nodiscard]] MessageAttachmentState state() const;
    [[nodiscard]] MessageAttachmentAudio copyWith(const MessageAttachmentFileChanges &changes) const;
    friend bool operator==(const MessageAttachmentAudio &, const MessageAttachmentAudio &) = default;
};

struct MessageAttachmentVideoChanges {
    std::optional<QString> fileKey;
    std::optional<QString> originPath;
    std::optional<double> progress;
};

struct MessageAttachmentVideo : MessageAttachmentFile {
    qint64 width = 10;
    qint64 height = 10;
    double firstFrameProgress = 0;
    QString firstFramePath;

    MessageAttachmentVideo() = default;
    MessageAttachmentVideo(QString fileKey, qint64 fileSize, QString firstFramePath, qint64 height,
                           QString originPath, qint64 width, double firstFrameProgress = 0,
                           double progress = 0, QString saveAsPath = {});

    [[nodiscard]] QSizeF size() const { return QSizeF(double(width), double(height)); }
    [[nodiscard]] MessageAttachmentState state() const;
    [[nodiscard]] MessageAttachmentVideo copyWith(const MessageAttachmentVideoChanges &changes) const;
    friend bool operator==(const MessageAttachmentVideo &, const MessageAttachmentVideo &) = default;
};

struct MessageAttachmentImageChanges {
    std::optional<QString> originFilePath;
    std::optional<double> progress;
    std::optional<QString> thumbnailFilePath;
};

struct MessageAttachmentImage : MessageAttachment {
    QString thumbnailFilePath;
    QString originFilePath;
    qint64 width = 10;
    qint64 height = 10;
    double progress = 0;
    double thumbnailProgress = 0;

    [[nodiscard]] QString fileExtension() const;
    [[nodiscard]] QString filePathOrigin() const;
    [[nodiscard]] QString filePathThumbnail() const;
    [[nodiscard]] QSizeF size() const { return QSizeF(double(width), double(height)); }
    /// Never `ready`: the bubble shows the picture for `unknown`.
    [[nodiscard]] MessageAttachmentState state() const;
    /// The copy drops the file key.
    [[nodiscard]] MessageAttachmentImage copyWith(const MessageAttachmentImageChanges &changes) const;
    friend bool operator==(const MessageAttachmentImage &, const MessageAttachmentImage &) = default;
};

struct MessageAttachmentSticker : MessageAttachment {
    QString path;
    Sticker sticker;
    friend bool operator==(const MessageAttachmentSticker &, const MessageAttachmentSticker &) = default;
};

/// The extension of a path's last component with its dot ("" when it has none).
[[nodiscard]] QString pathExtension(const QString &path);

} // namespace zeph
