#include "ui/widgets/user/application_view_sources.h"

#include "service/video_frame/video_service.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/provider_card_data_source.h"
#include "ui/widgets/user/provider_image_source.h"
#include "ui/widgets/user/provider_user_source.h"

namespace zeph {

const ViewSources &installApplicationViewSources(const SessionContext &session)
{
    static const ViewSources *made = nullptr;
    if (made != nullptr) {
        return *made;
    }
    auto *users = new ProviderUserSource(session.users(), &session.identity(), &session.emojis());
    auto *images = new ProviderImageSource(session.images());
    auto *cards = new ProviderCardDataSource(session.users(), session.identity());
    UserSource::setApplicationSource(users);
    ImageSource::setApplicationSource(images);
    CardDataSource::setApplicationSource(cards);
    made = new ViewSources{*users, *images, *cards, std::make_shared<VideoService>()};
    return *made;
}

ViewSources currentViewSources()
{
    return ViewSources{UserSource::current(), ImageSource::current(), CardDataSource::current(), nullptr};
}

} // namespace zeph
