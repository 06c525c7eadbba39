#pragma once

#include <QPointer>
#include <QWidget>

namespace zeph {

class AreaBloc;
class ImageSource;

/// The avatar of the area in the holder, 120 x 120, filled; the empty area icon while the
/// picture is not on disk (or cannot be shown), an empty 120 x 120 space for an empty address.
/// Rebuilt only when the area's avatar changes.
class AreaAvatarImage final : public QWidget {
    Q_OBJECT
public:
    explicit AreaAvatarImage(AreaBloc &bloc, QWidget *parent, ImageSource &images);
    [[nodiscard]] const QString &shownAvatar() const { return m_avatar; }
    [[nodiscard]] int rebuilds() const { return m_rebuilds; }

private:
    void rebuild();
    QPointer<AreaBloc> m_bloc;
    ImageSource &m_images;
    QPointer<QWidget> m_content;
    QString m_avatar;
    int m_rebuilds = 0;
};

} // namespace zeph
