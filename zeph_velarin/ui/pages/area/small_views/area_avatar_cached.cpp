#include "ui/pages/area/small_views/area_avatar_cached.h"

#include "service/media/image_cache_type.h"
#include "ui/pages/area/small_views/empty_area_avatar.h"
#include "ui/widgets/user/cache_image.h"

#include <cmath>

namespace zeph {

AreaAvatarCached::AreaAvatarCached(QString url, qreal size, std::function<QWidget *()> placeholder, qreal radius,
                                   QWidget *parent, ImageSource &images)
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

} // namespace zeph
