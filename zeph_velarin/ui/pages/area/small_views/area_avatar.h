#pragma once

#include "ui/interaction/interactive_view.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class AreaBloc;
class CacheImage;
class ImageSource;

/// An area's avatar from the area-avatar image cache at a size; while the picture is missing
/// (or for an empty address) the placeholder shows, by default the empty area icon of that size.
class AreaAvatarCached final : public QWidget {
    Q_OBJECT
public:
    AreaAvatarCached(QString url, qreal size, std::function<QWidget *()> placeholder = {}, qreal radius = 4,
                     QWidget *parent = nullptr, ImageSource *images = nullptr);
    [[nodiscard]] CacheImage *image() const { return m_image; }

private:
    CacheImage *m_image;
};

/// The area avatar 30 x 30, corners of radius 4. A tap (on release) calls `onTap` with the
/// window position; without it the pointer stays the default one and taps are ignored.
class AreaAvatar final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit AreaAvatar(QString url, std::function<void(QPointF windowPos)> onTap = {}, QWidget *parent = nullptr,
                        ImageSource *images = nullptr);

protected:
    [[nodiscard]] bool handlesTaps() const override { return static_cast<bool>(m_onTap); }
    void tapped(const QPoint &position) override;

private:
    std::function<void(QPointF)> m_onTap;
};

/// The avatar of the area in the holder, 120 x 120, filled; the empty area icon while the
/// picture is not on disk (or cannot be shown), an empty 120 x 120 space for an empty address.
/// Rebuilt only when the area's avatar changes.
class AreaAvatarImage final : public QWidget {
    Q_OBJECT
public:
    explicit AreaAvatarImage(AreaBloc &bloc, QWidget *parent = nullptr, ImageSource *images = nullptr);
    [[nodiscard]] const QString &shownAvatar() const { return m_avatar; }
    [[nodiscard]] int rebuilds() const { return m_rebuilds; }

private:
    void rebuild();
    QPointer<AreaBloc> m_bloc;
    ImageSource *m_images;
    QPointer<QWidget> m_content;
    QString m_avatar;
    int m_rebuilds = 0;
};

} // namespace zeph
