#include "ui_user/image_file.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace ui_user {

namespace {

QHash<QString, std::weak_ptr<const QImage>> &sharedFrames()
{
    static QHash<QString, std::weak_ptr<const QImage>> frames;
    return frames;
}

QSize scaledSize(const QSize &original, std::optional<int> width, std::optional<int> height)
{
    if (!original.isValid() || (!width && !height)) {
        return original;
    }
    if (width && height) {
        return {*width, *height};
    }
    if (width) {
        return {*width, qMax(1, int(qint64(original.height()) * *width / qMax(1, original.width())))};
    }
    return {qMax(1, int(qint64(original.width()) * *height / qMax(1, original.height()))), *height};
}

} // namespace

std::shared_ptr<const QImage> ImageFile::firstFrame(const QString &path, std::optional<int> cacheWidth,
                                                    std::optional<int> cacheHeight)
{
    const QString key = path + QLatin1Char('@') + QString::number(cacheWidth.value_or(-1)) + QLatin1Char('x')
                        + QString::number(cacheHeight.value_or(-1));
    auto &frames = sharedFrames();
    if (auto held = frames.value(key).lock()) {
        return held;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (cacheWidth || cacheHeight) {
        reader.setScaledSize(scaledSize(reader.size(), cacheWidth, cacheHeight));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return nullptr;
    }
    auto shared = std::make_shared<const QImage>(std::move(image));
    frames.insert(key, shared);
    // Drop expired keys now and then so the table does not grow with every file ever shown.
    if (frames.size() > 512) {
        for (auto it = frames.begin(); it != frames.end();) {
            it = it.value().expired() ? frames.erase(it) : std::next(it);
        }
    }
    return shared;
}

ImageFile::ImageFile(ImageFileProps props, QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setProps(std::move(props));
}

ImageFile::~ImageFile() = default;

void ImageFile::setProps(ImageFileProps props)
{
    if (props.path.isEmpty()) {
        throw ImageFileMissing();
    }
    const bool pathChanged = props.path != m_props.path;
    const bool reload = pathChanged || props.animate != m_props.animate || props.cacheWidth != m_props.cacheWidth
                        || props.cacheHeight != m_props.cacheHeight;
    m_props = std::move(props);
    if (m_props.width || m_props.height) {
        setFixedSize(int(m_props.width.value_or(m_props.height.value_or(0))),
                     int(m_props.height.value_or(m_props.width.value_or(0))));
    }
    if (pathChanged) {
        checkExists();
    }
    if (reload) {
        load();
    }
    update();
}

void ImageFile::checkExists()
{
    // Checked after this step of the event loop so drawing never waits for the disk.
    const quint64 generation = ++m_checkGeneration;
    const QString path = m_props.path;
    QTimer::singleShot(0, this, [this, generation, path] {
        if (generation != m_checkGeneration || QFileInfo::exists(path)) {
            return;
        }
        if (m_props.onMissing) {
            m_props.onMissing();
        }
    });
}

void ImageFile::load()
{
    delete m_movie;
    m_movie = nullptr;
    m_frame.reset();
    m_failed = false;
    if (m_errorView) {
        m_errorView->deleteLater();
    }
    if (m_props.animate) {
        auto *movie = new QMovie(m_props.path, QByteArray(), this);
        if (movie->isValid() && movie->frameCount() != 1) {
            if (m_props.cacheWidth || m_props.cacheHeight) {
                QImageReader probe(m_props.path);
                movie->setScaledSize(scaledSize(probe.size(), m_props.cacheWidth, m_props.cacheHeight));
            }
            m_movie = movie;
            connect(movie, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
            movie->start();
            return;
        }
        delete movie;
    }
    m_frame = firstFrame(m_props.path, m_props.cacheWidth, m_props.cacheHeight);
    if (!m_frame) {
        m_failed = true;
        if (m_props.errorView) {
            m_errorView = m_props.errorView();
            if (m_errorView) {
                m_errorView->setParent(this);
                m_errorView->setGeometry(rect());
                m_errorView->show();
            }
        }
    }
}

QSize ImageFile::sizeHint() const
{
    if (m_props.width || m_props.height) {
        return {int(m_props.width.value_or(0)), int(m_props.height.value_or(0))};
    }
    if (m_frame) {
        return m_frame->size();
    }
    return {0, 0};
}

void ImageFile::resizeEvent(QResizeEvent *)
{
    if (m_errorView) {
        m_errorView->setGeometry(rect());
    }
}

void ImageFile::paintImage(QPainter &painter, const QRectF &box, const QImage &image, ui::BoxFit fit,
                           Qt::Alignment alignment)
{
    if (image.isNull() || box.isEmpty()) {
        return;
    }
    QSizeF source = image.size();
    QSizeF target = source;
    switch (fit) {
    case ui::BoxFit::fill: target = box.size(); break;
    case ui::BoxFit::contain: target = source.scaled(box.size(), Qt::KeepAspectRatio); break;
    case ui::BoxFit::cover: target = source.scaled(box.size(), Qt::KeepAspectRatioByExpanding); break;
    case ui::BoxFit::scaleDown:
        if (source.width() > box.width() || source.height() > box.height()) {
            target = source.scaled(box.size(), Qt::KeepAspectRatio);
        }
        break;
    case ui::BoxFit::none: break;
    }
    qreal x = box.left() + (box.width() - target.width()) / 2;
    qreal y = box.top() + (box.height() - target.height()) / 2;
    if (alignment & Qt::AlignLeft) x = box.left();
    if (alignment & Qt::AlignRight) x = box.right() - target.width();
    if (alignment & Qt::AlignTop) y = box.top();
    if (alignment & Qt::AlignBottom) y = box.bottom() - target.height();
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawImage(QRectF(QPointF(x, y), target), image);
    painter.restore();
}

void ImageFile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_props.smooth);
    painter.setRenderHint(QPainter::Antialiasing, m_props.antiAlias || m_props.clipRadius.has_value());
    if (m_props.clipRadius) {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), *m_props.clipRadius, *m_props.clipRadius);
        painter.setClipPath(clip);
    }
    if (m_movie) {
        paintImage(painter, QRectF(rect()), m_movie->currentImage(), m_props.fit, m_props.alignment);
    } else if (m_frame) {
        paintImage(painter, QRectF(rect()), *m_frame, m_props.fit, m_props.alignment);
    }
}

} // namespace ui_user
