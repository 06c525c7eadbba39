#include "ui/pages/area/screen_share/screen_share_source_cell.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "ui/pages/area/screen_share/agora_buffer_image.h"
#include "ui/pages/area/screen_share/share_paint.h"

#include <QPainter>

namespace zeph {

ScreenShareSourceCell::ScreenShareSourceCell(ScreenShareBloc &bloc, qint64 sourceId, QString name,
                                             std::shared_ptr<ScreenShareThumbnails> thumbnails, QWidget *parent)
    : InteractiveView(parent)
    , m_bloc(&bloc)
    , m_sourceId(sourceId)
    , m_name(std::move(name))
    , m_image(new AgoraBufferImage(bloc, sourceId, std::move(thumbnails), this))
{
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("ScreenShareSourceCell"));
    setFixedSize(sizeHint());
    m_image->move(kFrame, kFrame);
    m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize ScreenShareSourceCell::sizeHint() const
{
    return {kWidth + 2 * kFrame, kThumbHeight + 2 * kFrame + kNameHeight};
}

void ScreenShareSourceCell::setChosen(bool chosen)
{
    if (m_chosen != chosen) {
        m_chosen = chosen;
        update();
    }
}

void ScreenShareSourceCell::tapped(const QPoint &)
{
    if (m_bloc && !m_bloc->isClosed()) {
        m_bloc->add(ScreenShareUpdateCurrentSourceInfo{m_sourceId});
    }
}

void ScreenShareSourceCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_chosen) {
        painter.setPen(QPen(QColor::fromRgba(app_theme::AppColors::accent), kFrame));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(kFrame / 2.0, kFrame / 2.0, kWidth + kFrame, kThumbHeight + kFrame), 9, 9);
    }
    share_paint::text(painter, QRectF(kFrame, kThumbHeight + 2 * kFrame, kWidth, kNameHeight), m_name,
                      QColor::fromRgba(app_theme::AppColors::lightTextMuted), 16);
}

} // namespace zeph
