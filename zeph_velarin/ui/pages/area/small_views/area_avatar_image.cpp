#include "ui/pages/area/small_views/area_avatar_image.h"

#include "logic/bloc/area/area_bloc.h"
#include "service/media/image_cache_type.h"
#include "ui/pages/area/small_views/empty_area_avatar.h"
#include "ui/widgets/user/cache_image.h"

namespace zeph {

AreaAvatarImage::AreaAvatarImage(AreaBloc &bloc, QWidget *parent, ImageSource &images)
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
