#pragma once

#include <QPointer>
#include <QWidget>

namespace zeph {

class CacheImage;
class ImageSource;
class VoiceChannelDetailBloc;

/// The upper part of the robot's card: the song's album picture, as high as the card's picture
/// (164 px), fitted to that height at the right with rounded corners; nothing while it loads,
/// when it fails or when the song has none. Follows the voice detail's album address.
class CardAlbum final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 164;

    explicit CardAlbum(VoiceChannelDetailBloc *detail, QWidget *parent, ImageSource &images);

    [[nodiscard]] const QString &source() const { return m_source; }
    [[nodiscard]] CacheImage *image() const { return m_image; }

private:
    void follow();

    QPointer<VoiceChannelDetailBloc> m_detail;
    CacheImage *m_image;
    QString m_source;
};

} // namespace zeph
