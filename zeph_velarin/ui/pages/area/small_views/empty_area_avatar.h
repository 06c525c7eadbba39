#pragma once

#include <QWidget>

namespace zeph {

/// The picture of an area without an avatar ("assets/rasters/error_area_avatar.webp") at the
/// given width.
class EmptyAreaAvatar final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kPicture = QStringLiteral("assets/rasters/error_area_avatar.webp");
    explicit EmptyAreaAvatar(qreal width, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// The empty area icon of a size: the empty-area picture on the panel colour, corners rounded
/// with the avatar's radius.
class EmptyAreaIcon final : public QWidget {
    Q_OBJECT
public:
    explicit EmptyAreaIcon(qreal size, qreal radius = 4, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_radius;
};

} // namespace zeph
