#include "data/models/message_attachment.h"

#include "data/models/enum_text.h"

#include <cmath>

namespace zeph {
namespace {

constexpr std::array<EnumText<MessageAttachmentState>, 6> kStates{{
    {MessageAttachmentState::unknown, "unknown", ""},
    {MessageAttachmentState::ready, "ready", ""},
    {MessageAttachmentState::uploading, "uploading", ""},
    {MessageAttachmentState::downloading, "downloading", ""},
    {MessageAttachmentState::absent, "absent", ""},
    {MessageAttachmentState::missing, "missing", ""},
}};

// NaN counts as in transfer: it is neither exactly 0 nor exactly 1.
bool inTransfer(double progress) { return !(progress == 0.0 || progress == 1.0); }

QString lastComponent(const QString &path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

} // namespace

QString toString(MessageAttachmentState state) { return enumToString("MessageAttachmentState", kStates, state); }

QString pathExtension(const QString &path)
{
    const QString name = lastComponent(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QString MessageAttachmentFile::filePath() const { return saveAsPath.isEmpty() ? originPath : saveAsPath; }
QString MessageAttachmentFile::filePathOrigin() const { return originPath.isEmpty() ? saveAsPath : originPath; }
QString MessageAttachmentFile::fileName() const { return lastComponent(filePath()); }
QString MessageAttachmentFile::fileExtension() const { return pathExtension(originPath); }

MessageAttachmentState MessageAttachmentFile::state() const
{
    const bool origin = !originPath.isEmpty();
    const bool saveAs = !saveAsPath.isEmpty();
    const bool key = !fileKey.isEmpty();
    const bool moving = inTransfer(progress);
    if (!origin && moving)
        return MessageAttachmentState::downloading;
    if (origin && moving)
        return MessageAttachmentState::uploading;
    if (!origin && !saveAs && !key)
        return MessageAttachmentState::missing;
    if (origin || saveAs)
        return MessageAttachmentState::ready;
    return MessageAttachmentState::absent;
}

MessageAttachmentFile MessageAttachmentFile::copyWith(const MessageAttachmentFileChanges &changes) const
{
    MessageAttachmentFile copy = *this;
    copy.id.clear();
    copy.fileKey = changes.fileKey.value_or(fileKey);
    copy.originPath = changes.originPath.value_or(originPath);
    copy.progress = changes.progress.value_or(progress);
    copy.saveAsPath = changes.saveAsPath.value_or(saveAsPath);
    return copy;
}

MessageAttachmentState MessageAttachmentAudio::state() const
{
    const bool local = !originPath.isEmpty() || !saveAsPath.isEmpty();
    const bool key = !fileKey.isEmpty();
    const bool moving = inTransfer(progress);
    if (moving && local)
        return MessageAttachmentState::uploading;
    if (moving && key)
        return MessageAttachmentState::downloading;
    if (!local && !key)
        return MessageAttachmentState::missing;
    if (!local)
        return MessageAttachmentState::absent;
    return MessageAttachmentState::ready;
}

MessageAttachmentAudio MessageAttachmentAudio::copyWith(const MessageAttachmentFileChanges &changes) const
{
    MessageAttachmentAudio copy;
    static_cast<MessageAttachmentFile &>(copy) = MessageAttachmentFile::copyWith(changes);
    return copy;
}

MessageAttachmentVideo::MessageAttachmentVideo(QString fileKey, qint64 fileSize, QString firstFramePath,
                                               qint64 height, QString originPath, qint64 width,
                                               double firstFrameProgress, double progress, QString saveAsPath)
    : width(width), height(height), firstFrameProgress(firstFrameProgress), firstFramePath(std::move(firstFramePath))
{
    this->fileKey = std::move(fileKey);
    this->fileSize = fileSize;
    this->originPath = std::move(originPath);
    this->progress = progress;
    this->saveAsPath = std::move(saveAsPath);
}

MessageAttachmentState MessageAttachmentVideo::state() const
{
    const bool origin = !originPath.isEmpty();
    const bool key = !fileKey.isEmpty();
    const bool moving = inTransfer(progress);
    if (!origin && !key)
        return MessageAttachmentState::missing;
    if (!origin && moving)
        return MessageAttachmentState::downloading;
    if (origin && moving)
        return MessageAttachmentState::uploading;
    if (!origin && saveAsPath.isEmpty())
        return MessageAttachmentState::absent;
    if (!origin)
        return MessageAttachmentState::unknown;
    return MessageAttachmentState::ready;
}

MessageAttachmentVideo MessageAttachmentVideo::copyWith(const MessageAttachmentVideoChanges &changes) const
{
    MessageAttachmentVideo copy = *this;
    copy.id.clear();
    copy.fileKey = changes.fileKey.value_or(fileKey);
    copy.originPath = changes.originPath.value_or(originPath);
    copy.progress = changes.progress.value_or(progress);
    return copy;
}

QString MessageAttachmentImage::fileExtension() const { return pathExtension(originFilePath); }

QString MessageAttachmentImage::filePathOrigin() const
{
    return originFilePath.isEmpty() ? thumbnailFilePath : originFilePath;
}

QString MessageAttachmentImage::filePathThumbnail() const
{
    return thumbnailFilePath.isEmpty() ? originFilePath : thumbnailFilePath;
}

MessageAttachmentState MessageAttachmentImage::state() const
{
    const bool key = !fileKey.isEmpty();
    const bool origin = !originFilePath.isEmpty();
    const bool notStarted = progress == 0.0; // NaN counts as started
    if (key && notStarted && thumbnailFilePath.isEmpty() && !origin)
        return MessageAttachmentState::absent;
    if (!key && !notStarted && origin)
        return MessageAttachmentState::uploading;
    if (!key)
        return MessageAttachmentState::unknown;
    if (!notStarted && !origin)
        return MessageAttachmentState::downloading;
    return MessageAttachmentState::unknown;
}

MessageAttachmentImage MessageAttachmentImage::copyWith(const MessageAttachmentImageChanges &changes) const
{
    MessageAttachmentImage copy = *this;
    copy.id.clear();
    copy.fileKey.clear();
    copy.originFilePath = changes.originFilePath.value_or(originFilePath);
    copy.progress = changes.progress.value_or(progress);
    copy.thumbnailFilePath = changes.thumbnailFilePath.value_or(thumbnailFilePath);
    return copy;
}

json_qt::Json Sticker::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["messageType"] = "sticker";
    map["id"] = id;
    map["url"] = url;
    map["animated"] = animated;
    return map;
}

QString Sticker::toJson() const { return json_qt::dump(toMap()); }

Sticker Sticker::fromRestMap(const json_qt::Json &map, const QString &localPath)
{
    Sticker sticker;
    if (map.is_object() && map.contains("id") && !map["id"].is_null())
        sticker.id = map["id"].is_string() ? json_qt::textOr(map, "id") : json_qt::dump(map["id"]);
    sticker.url = json_qt::textOr(map, "file");
    sticker.animated = json_qt::boolOr(map, "animated");
    sticker.localPath = localPath;
    return sticker;
}

} // namespace zeph
