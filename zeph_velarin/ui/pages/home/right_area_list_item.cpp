#include "ui/pages/home/right_area_list_item.h"
#include "ui/widgets/user/image_source.h"

#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "uikit/accessibility/painted_text.h"
#include "ui/pages/area/small_views/area_avatar_cached.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace zeph {

namespace {

constexpr int kAreaAvatar = 40;

} // namespace

RightAreaListItem::RightAreaListItem(AreaVisitedItemPtr area, MyAreasBloc *myAreas, ImageSource &images, CreateAreaLook look,
                                     QWidget *parent)
    : ui::InteractiveView(parent)
    , m_area(std::move(area))
    , m_myAreas(myAreas)
    , m_look(look)
{
    setObjectName(QStringLiteral("foundArea"));
    setAccessibleName(m_area ? m_area->name : QString());
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(56);
    // The avatar takes no press of its own: pressing it is pressing the row.
    auto *avatar = new AreaAvatarCached(m_area ? m_area->avatar : QString(), kAreaAvatar, {}, 8, this, images);
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    avatar->move(8, 8);
}

QColor RightAreaListItem::backgroundColor() const
{
    if (isPressed()) {
        return m_look.card(true, true);
    }
    return isHovering() ? m_look.card(true, false) : QColor(Qt::transparent);
}

void RightAreaListItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(box, backgroundColor());
    if (!m_area) {
        return;
    }
    QFont font = this->font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(m_look.text());
    const qreal left = 8 + kAreaAvatar + 12;
    const qreal width = this->width() - left - 8;
    // Two lines at most, the second ending in an ellipsis when the name is longer.
    QTextLayout layout(m_area->name, font);
    layout.beginLayout();
    QStringList lines;
    int used = 0;
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        lines.append(m_area->name.mid(line.textStart(), line.textLength()));
        used = line.textStart() + line.textLength();
    }
    layout.endLayout();
    if (lines.size() == 2 && used < m_area->name.size()) {
        lines[1] = QFontMetricsF(font).elidedText(m_area->name.mid(layout.lineAt(1).textStart()), Qt::ElideRight, width);
    }
    const qreal lineHeight = QFontMetricsF(font).height();
    qreal y = (height() - lineHeight * lines.size()) / 2;
    for (const QString &line : lines) {
        painter.drawText(QRectF(left, y, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
    ui::accessibility::notePaintedText(painter, m_area->name);
}

void RightAreaListItem::tapped(const QPoint &)
{
    update();
    if (m_myAreas && m_area) {
        m_myAreas->add(MyAreasEnterAndJoinArea{m_area->id});
    }
}

} // namespace zeph
