#include "ui/widgets/user/application_view_sources.h"

#include "ui/widgets/user/provider_image_source.h"
#include "ui/widgets/user/provider_user_source.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/provider_card_data_source.h"

namespace zeph {

void installApplicationViewSources(const SessionContext &session)
{
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    UserSource::setApplicationSource(new ProviderUserSource(session.users(), &session.identity(), &session.emojis()));
    ImageSource::setApplicationSource(new ProviderImageSource(session.images()));
    CardDataSource::setApplicationSource(new ProviderCardDataSource(session.users(), session.identity()));
}

} // namespace zeph
