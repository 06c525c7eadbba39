#include "ui/pages/chat/send_bar/dialog/file_preview_icon.h"

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/fixed_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace zeph {

using app_theme::AppColors;

// ---- icon ----

FilePreviewIcon::FilePreviewIcon(PreviewType type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
{
    setObjectName(QStringLiteral("FilePreviewIcon"));
    setFixedSize(48, 48);
}

QString FilePreviewIcon::iconSource(PreviewType type)
{
    switch (type) {
    case PreviewType::music:
        return QStringLiteral("assets/vectors/chat/preview_music.svg");
    case PreviewType::video:
        return QStringLiteral("assets/vectors/chat/preview_video.svg");
    case PreviewType::file:
        break;
    }
    return QStringLiteral("assets/vectors/chat/preview_file.svg");
}

void FilePreviewIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 6, 6);
    painter.fillPath(box, QColor::fromRgba(AppColors::raised));
    ui::FixedIconProps props;
    props.source = iconSource(m_type);
    props.size = 32;
    props.stateImages = true; // the file's own colour
    ui::FixedIcon::paint(painter, QPointF(8, 8), props);
}

} // namespace zeph
