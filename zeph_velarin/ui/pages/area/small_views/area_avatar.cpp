#include "ui/pages/area/small_views/area_avatar.h"

#include "ui/pages/area/small_views/area_avatar_cached.h"

#include <QVBoxLayout>

namespace zeph {

AreaAvatar::AreaAvatar(QString url, std::function<void(QPointF)> onTap, QWidget *parent, ImageSource &images)
    : ui::InteractiveView(parent)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("AreaAvatar"));
    setFixedSize(30, 30);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *avatar = new AreaAvatarCached(std::move(url), 30, {}, 4, this, images);
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(avatar);
    setCursor(m_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void AreaAvatar::tapped(const QPoint &position)
{
    if (m_onTap) {
        m_onTap(mapTo(window(), QPointF(position)));
    }
}

} // namespace zeph
