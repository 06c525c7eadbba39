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

    // Folder names and versions are on-disk names: changing one orphans that category's files.
    static ImageCacheType avatar() { return {QStringLiteral("avatar"), 0}; }
    static ImageCacheType banner() { return {QStringLiteral("banner"), 0}; }
    static ImageCacheType areaAvatar() { return {QStringLiteral("area_avatar"), 0}; }
    static ImageCacheType areaBanner() { return {QStringLiteral("area_banner"), 0}; }
    static ImageCacheType badge() { return {QStringLiteral("badge"), 0}; }
    static ImageCacheType gameIcon() { return {QStringLiteral("game_icon"), 0}; }
    static ImageCacheType interactionSticker() { return {QStringLiteral("interaction_sticker"), 0}; }
    static std::array<ImageCacheType, 7> values()
    {
        return {avatar(), banner(), areaAvatar(), areaBanner(), badge(), gameIcon(), interactionSticker()};
    }
    friend bool operator==(const ImageCacheType &, const ImageCacheType &) = default;
};

} // namespace zeph
