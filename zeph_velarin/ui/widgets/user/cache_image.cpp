#include "ui/widgets/user/cache_image.h"

#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"
#include "ui_user/image_file.h"

#include <QPainter>

namespace zeph {

namespace {
class ColourBox final : public QWidget {
public:
    explicit ColourBox(QRgb colour) : m_colour(QColor::fromRgba(colour)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_colour);
    }

private:
    QColor m_colour;
};
} // namespace

bool CacheImage::isWebAddress(const QString &source)
{
    return source.startsWith(QLatin1String("http://")) || source.startsWith(QLatin1String("https://"));
}

CacheImage::CacheImage(CacheImageProps props, QWidget *parent, ImageSource &images, UserSource &users)
    : QWidget(parent)
    , m_images(images)
    , m_users(&users)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setProps(std::move(props));
}

CacheImage::CacheImage(CacheImageProps props, QWidget *parent, ImageSource &images)
    : QWidget(parent)
    , m_images(images)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setProps(std::move(props));
}

void CacheImage::setProps(CacheImageProps props)
{
    m_props = std::move(props);
    if (m_props.width || m_props.height) {
        setFixedSize(int(m_props.width.value_or(0)), int(m_props.height.value_or(0)));
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    rebuild();
}

void CacheImage::rebuild()
{
    const quint64 generation = ++m_generation;
    const QString source = m_props.source;
    if (source.isEmpty()) {
        m_shown.clear();
        const auto &view = m_props.emptyView ? m_props.emptyView : m_props.placeholder;
        setContent(view ? view() : nullptr);
        if (!view && !m_props.width && !m_props.height) {
            setFixedSize(0, 0); // nothing to show takes no space
        }
        return;
    }
    if (!isWebAddress(source)) {
        show(source);
        return;
    }
    const QString cached = m_images.cachedPath(source);
    if (!cached.isEmpty()) {
        show(cached);
        return;
    }
    // Until the download completes: for an avatar the previous avatar of the same user, so a
    // changed picture never blinks to the placeholder.
    QString first;
    if (m_props.type == ImageCacheType::avatar() && m_users != nullptr) {
        const QString previous = m_users->lastAvatar(source);
        if (!previous.isEmpty()) {
            first = m_images.cachedPath(previous);
        }
    }
    show(first);
    m_images.cache(m_props.type, source, this, [this, generation](const QString &path) {
        if (generation == m_generation) {
            show(path);
        }
    });
}

void CacheImage::show(const QString &path)
{
    m_shown = path;
    if (path.isEmpty()) {
        setContent(m_props.placeholder ? m_props.placeholder() : nullptr);
        return;
    }
    ui_user::ImageFileProps file;
    file.path = path;
    file.width = m_props.width;
    file.height = m_props.height;
    file.cacheWidth = m_props.decodeWidth;
    file.cacheHeight = m_props.decodeHeight;
    file.fit = m_props.fit;
    file.alignment = m_props.alignment;
    file.animate = m_props.animated;
    file.clipRadius = m_props.clipRadius;
    file.errorView = m_props.placeholder;
    const QString source = m_props.source;
    const ImageCacheType type = m_props.type;
    ImageSource *images = &m_images;
    file.onMissing = [images, source, type] { images->reportFileMissing(source, type); };
    if (auto *current = qobject_cast<ui_user::ImageFile *>(m_content.data())) {
        current->setProps(std::move(file));
        return;
    }
    setContent(new ui_user::ImageFile(std::move(file)));
}

void CacheImage::setContent(QWidget *content)
{
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = content;
    if (content != nullptr) {
        content->setParent(this);
        content->setGeometry(rect());
        content->show();
    }
}

void CacheImage::resizeEvent(QResizeEvent *)
{
    if (m_content) {
        m_content->setGeometry(rect());
    }
}

CacheImageProps avatarCached(const QString &source, qreal size, bool animated, std::function<QWidget *()> placeholder,
                             ImageCacheType type)
{
    const int decode = size >= 40 ? 160 : 80;
    CacheImageProps props;
    props.source = source;
    props.type = std::move(type);
    props.animated = animated;
    props.width = size;
    props.height = size;
    props.decodeWidth = decode;
    props.decodeHeight = decode;
    props.fit = ui::BoxFit::fill;
    props.placeholder = placeholder;
    props.emptyView = std::move(placeholder);
    return props;
}

CacheImageProps generalBanner(const QString &source, ui::BoxFit fit, bool animated, BannerKind kind, QRgb fallbackColor)
{
    CacheImageProps props;
    props.source = source;
    props.type = kind == BannerKind::user ? ImageCacheType::banner() : ImageCacheType::areaBanner();
    props.fit = fit;
    props.animated = animated;
    props.placeholder = [fallbackColor] { return new ColourBox(fallbackColor); };
    return props;
}

} // namespace zeph
