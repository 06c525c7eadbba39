#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace zeph {

class ImageSource;

/// The area's banner at 262 x 156, corners of radius 10: a web address is shown from the image
/// cache (a plain "http://" address is asked for over "https://", loopback excepted), a data
/// address from its Base64 bytes, and anything else as the default banner.
class AreaSettingBannerImage final : public QWidget {
    Q_OBJECT
public:
    enum class Shown { web, data, fallback };

    explicit AreaSettingBannerImage(QString banner, QWidget *parent, ImageSource &images);
    void setBanner(const QString &banner);
    [[nodiscard]] Shown shown() const { return m_shown; }
    /// The address asked of the cache for a web banner.
    [[nodiscard]] static QString webAddress(const QString &banner);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ImageSource &m_images;
    QString m_banner;
    Shown m_shown = Shown::fallback;
    QImage m_decoded;
    QPointer<QWidget> m_content;
};

} // namespace zeph
