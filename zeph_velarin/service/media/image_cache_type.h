#pragma once

#include <QString>

#include <array>

namespace zeph {

/// Categories of the image file cache; raising a version invalidates that category's files.
struct ImageCacheType {
    QString name;
    int version = 1;

    /// name + "_v" + version, e.g. "avatar_v2".
    [[nodiscard]] QString key() const { return name + QStringLiteral("_v") + QString::number(version); }

    static ImageCacheType avatar() { return {QStringLiteral("avatar"), 1}; }
    static ImageCacheType banner() { return {QStringLiteral("banner"), 1}; }
    static ImageCacheType areaAvatar() { return {QStringLiteral("areaAvatar"), 1}; }
    static ImageCacheType areaBanner() { return {QStringLiteral("areaBanner"), 1}; }
    static ImageCacheType badge() { return {QStringLiteral("badge"), 1}; }
    static ImageCacheType gameIcon() { return {QStringLiteral("gameIcon"), 1}; }
    static ImageCacheType interactionSticker() { return {QStringLiteral("interactionSticker"), 1}; }
    static std::array<ImageCacheType, 7> values()
    {
        return {avatar(), banner(), areaAvatar(), areaBanner(), badge(), gameIcon(), interactionSticker()};
    }
    friend bool operator==(const ImageCacheType &, const ImageCacheType &) = default;
};

} // namespace zeph
