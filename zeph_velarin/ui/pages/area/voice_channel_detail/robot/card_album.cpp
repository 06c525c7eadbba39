#include "ui/pages/area/voice_channel_detail/robot/card_album.h"

#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "ui/widgets/user/cache_image.h"

#include <QVBoxLayout>

namespace zeph {

namespace {

CacheImageProps albumProps(const QString &source)
{
    CacheImageProps props;
    props.source = source;
    props.type = ImageCacheType::areaBanner();
    props.fit = ui::BoxFit::contain;
    props.alignment = Qt::AlignRight | Qt::AlignVCenter;
    props.clipRadius = 12;
    // As wide as the card and as high as the album row (a fixed size here would fix the width
    // too); no placeholder: nothing shows while loading or after a failure.
    return props;
}

} // namespace

CardAlbum::CardAlbum(VoiceChannelDetailBloc *detail, QWidget *parent, ImageSource &images)
    : QWidget(parent)
    , m_detail(detail)
    , m_image(nullptr)
    , m_source(detail != nullptr ? detail->state().musicBotAlbumImage : QString())
{
    setObjectName(QStringLiteral("CardAlbum"));
    setFixedHeight(kHeight);
    m_image = new CacheImage(albumProps(m_source), this, images);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_image);
    if (detail != nullptr) {
        connect(detail, &bloc::BlocBase::stateChanged, this, &CardAlbum::follow);
    }
}

void CardAlbum::follow()
{
    const QString source = m_detail ? m_detail->state().musicBotAlbumImage : QString();
    if (source != m_source) {
        m_source = source;
        m_image->setProps(albumProps(source));
    }
}

} // namespace zeph
