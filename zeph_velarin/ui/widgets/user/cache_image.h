#pragma once

#include "service/media/image_cache_type.h"
#include "uikit/text_and_icons/box_fit.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace zeph {

class ImageSource;
class UserSource;

struct CacheImageProps {
    /// A local file path, or a web address ("http://", "https://"); may be empty.
    QString source;
    ImageCacheType type = ImageCacheType::avatar();
    bool animated = false;
    std::optional<qreal> width;
    std::optional<qreal> height;
    std::optional<int> decodeWidth;
    std::optional<int> decodeHeight;
    ui::BoxFit fit = ui::BoxFit::contain;
    Qt::Alignment alignment = Qt::AlignCenter;
    /// Corner radius the picture is clipped to; none: no clip.
    std::optional<qreal> clipRadius;
    /// Shown while there is no file and when the file cannot be decoded.
    std::function<QWidget *()> placeholder;
    /// Shown when the source is empty.
    std::function<QWidget *()> emptyView;
};

/// A picture of the service shown from its local file: a web address is looked up in the image
/// cache and downloaded once when missing; the view itself never fetches anything else.
class CacheImage final : public QWidget {
    Q_OBJECT
public:
    /// `users` gives a changed avatar's previous picture while the new one downloads.
    CacheImage(CacheImageProps props, QWidget *parent, ImageSource &images, UserSource &users);
    /// For pictures other than people's avatars (areas, banners, badges, games).
    CacheImage(CacheImageProps props, QWidget *parent, ImageSource &images);

    void setProps(CacheImageProps props);
    [[nodiscard]] const CacheImageProps &props() const { return m_props; }
    /// The local file shown now ("" while a placeholder or nothing is shown).
    [[nodiscard]] const QString &shownPath() const { return m_shown; }
    [[nodiscard]] QWidget *content() const { return m_content; }

    [[nodiscard]] static bool isWebAddress(const QString &source);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void show(const QString &path);
    void setContent(QWidget *content);
    CacheImageProps m_props;
    ImageSource &m_images;
    UserSource *m_users = nullptr;
    QString m_shown;
    QPointer<QWidget> m_content;
    quint64 m_generation = 0;
};

/// A square avatar: decoded at 160 px from size 40 up, at 80 px below; fill, centred; the
/// placeholder also stands for an empty source.
[[nodiscard]] CacheImageProps avatarCached(const QString &source, qreal size, bool animated,
                                           std::function<QWidget *()> placeholder,
                                           ImageCacheType type = ImageCacheType::avatar());

enum class BannerKind { user, area, discoverCarousel };

/// A banner filling its box; user banners are kept with user banners, the other kinds with area
/// banners. `fallbackColor` is the plain box shown while there is no picture.
[[nodiscard]] CacheImageProps generalBanner(const QString &source, ui::BoxFit fit, bool animated, BannerKind kind,
                                            QRgb fallbackColor);

} // namespace zeph
