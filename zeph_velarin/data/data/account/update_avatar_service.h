#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

class ImageUploadProvider;
class SettingsProvider;

/// The outcome of an avatar change: the local WebP that was uploaded, empty on failure.
struct UpdateAvatarResult {
    QString path;
    bool success = false;

    [[nodiscard]] UpdateAvatarResult copyWith(bool newSuccess, std::optional<QString> newPath = std::nullopt) const
    {
        return UpdateAvatarResult{newPath.value_or(path), newSuccess};
    }
    friend bool operator==(const UpdateAvatarResult &, const UpdateAvatarResult &) = default;
};

/// Makes a picture the signed-in user's avatar: the top-left square of the picture, scaled to
/// 200 x 200, uploaded as lossless WebP and set on the account. Never throws: every failure
/// gives {"", false}.
class UpdateAvatarService {
public:
    static constexpr double kViewSide = 326;
    static constexpr double kOutputSide = 200;

    UpdateAvatarService(ImageUploadProvider &uploads, SettingsProvider &settings);
    [[nodiscard]] static UpdateAvatarService &instance();

    /// From a picture on disk of the given pixel size.
    QCoro::Task<UpdateAvatarResult> updateAvatarFromCropperConfig(QSizeF size, QString path);
    /// From a picture on the web (the sign-in partner's profile picture): https from a host of
    /// the app settings' "avatarHosts" (plain http to the loopback too under the local
    /// switches), at most `kMaxNetPictureBytes`, and a picture before it is written anywhere.
    QCoro::Task<UpdateAvatarResult> updateAvatarFromNet(QString url);

    static constexpr qint64 kMaxNetPictureBytes = 10'000'000;
    /// Whether a picture may be fetched from `url`.
    [[nodiscard]] static bool acceptsNetAddress(const QUrl &url, const QStringList &hosts, bool localSwitches);
    void setMaxNetPictureBytesForTest(qint64 bytes) { m_maxNetBytes = bytes; }

    void setSandboxFolderForTest(QString folder) { m_sandbox = std::move(folder); }

private:
    QCoro::Task<UpdateAvatarResult> updateAvatarFromDisk(QString path, QSizeF size);
    QCoro::Task<QString> sandboxFolder();

    ImageUploadProvider &m_uploads;
    SettingsProvider &m_settings;
    QString m_sandbox;
    qint64 m_maxNetBytes = kMaxNetPictureBytes;
};

} // namespace zeph
