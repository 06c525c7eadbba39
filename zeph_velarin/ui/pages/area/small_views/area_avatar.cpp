#include "ui/pages/area/small_views/area_avatar.h"

#include "logic/bloc/area/area_bloc.h"
#include "service/media/image_cache_type.h"
#include "ui/pages/area/small_views/empty_area_avatar.h"
#include "ui/widgets/user/cache_image.h"

#include <QVBoxLayout>

#include <cmath>

namespace zeph {

AreaAvatarCached::AreaAvatarCached(QString url, qreal size, std::function<QWidget *()> placeholder, qreal radius,
                                   QWidget *parent, ImageSource *images)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AreaAvatarCached"));
    setFixedSize(int(std::ceil(size)), int(std::ceil(size)));
    if (!placeholder) {
        placeholder = [size, radius] { return new EmptyAreaIcon(size, radius); };
    }
    CacheImageProps props;
    props.source = std::move(url);
    props.type = ImageCacheType::areaAvatar();
    props.width = size;
    props.height = size;
    props.fit = ui::BoxFit::cover;
    props.clipRadius = radius;
    props.placeholder = placeholder;
    props.emptyView = placeholder;
    m_image = new CacheImage(props, this, images);
    m_image->setGeometry(rect());
}

AreaAvatar::AreaAvatar(QString url, std::function<void(QPointF)> onTap, QWidget *parent, ImageSource *images)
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

AreaAvatarImage::AreaAvatarImage(AreaBloc &bloc, QWidget *parent, ImageSource *images)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_images(images)
{
    setObjectName(QStringLiteral("AreaAvatarImage"));
    setFixedSize(120, 120);
    m_avatar = bloc.state().areaAvatar;
    rebuild();
    connect(&bloc, &bloc::BlocBase::stateChanged, this, [this] {
        if (m_bloc && m_bloc->state().areaAvatar != m_avatar) {
            m_avatar = m_bloc->state().areaAvatar;
            rebuild();
        }
    });
}

void AreaAvatarImage::rebuild()
{
    ++m_rebuilds;
    delete m_content;
    CacheImageProps props;
    props.source = m_avatar;
    props.type = ImageCacheType::areaAvatar();
    props.width = 120;
    props.height = 120;
    props.fit = ui::BoxFit::cover;
    props.placeholder = [] { return new EmptyAreaIcon(120); };
    props.emptyView = [] { return new QWidget; };
    auto *image = new CacheImage(props, this, m_images);
    image->setGeometry(rect());
    image->setVisible(true);
    m_content = image;
}

} // namespace zeph
