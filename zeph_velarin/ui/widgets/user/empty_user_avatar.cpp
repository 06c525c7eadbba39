#include "ui/widgets/user/empty_user_avatar.h"

#include "uikit/text_and_icons/asset_paths.h"
#include "app_theme/app_colors.h"

#include <QPainter>
#include <QSvgRenderer>

using app_theme::AppColors;

namespace zeph {

EmptyUserAvatar::EmptyUserAvatar(qreal size, QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(int(size), int(size));
}

void EmptyUserAvatar::paint(QPainter &painter, const QRectF &box)
{
    const QString asset = QStringLiteral("assets/vectors/empty_avatar.svg");
    if (ui::AssetPaths::exists(asset)) {
        QSvgRenderer(ui::AssetPaths::resolve(asset)).render(&painter, box);
        return;
    }
    // Without the picture: a neutral disc with the person outline.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::avatarBack));
    painter.drawEllipse(box);
    const QString person = QStringLiteral("assets/vectors/person.svg");
    if (ui::AssetPaths::exists(person)) {
        QSvgRenderer(ui::AssetPaths::resolve(person)).render(&painter, box.adjusted(box.width() * 0.2, box.height() * 0.2, -box.width() * 0.2, -box.height() * 0.2));
    }
    painter.restore();
}

void EmptyUserAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()));
}

} // namespace zeph
