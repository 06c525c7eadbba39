#include "ui/pages/pending/updating_icon.h"

#include "uikit/text_and_icons/asset_paths.h"

#include <QImageReader>
#include <QPixmap>

namespace zeph {

UpdatingIcon::UpdatingIcon(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("UpdatingIcon"));
    setFixedSize(kSize);
    QImageReader reader(ui::AssetPaths::resolve(QStringLiteral("assets/rasters/updating.webp")));
    const QSize source = reader.size();
    if (source.isValid() && source.width() > 0) {
        reader.setScaledSize(QSize(440, source.height() * 440 / source.width()));
    }
    QPixmap picture = QPixmap::fromImage(reader.read());
    if (!picture.isNull()) {
        picture = picture.scaled(kSize * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(2);
        setPixmap(picture);
    }
    setAlignment(Qt::AlignCenter);
}

} // namespace zeph
