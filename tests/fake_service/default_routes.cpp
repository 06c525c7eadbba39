#include "fake_service/default_routes.h"
#include "fake_service/routes_disturb.h"
#include "fake_service/routes_usage_and_settings.h"

#include "fake_service/api_routes.h"
#include "fake_service/fake_service.h"
#include "fake_service/routes_music_robot.h"
#include "fake_service/routes_voice_detail.h"
#include "fake_service/routes_mixer.h"
#include "fake_service/routes_providers.h"
#include "fake_service/routes_relationships.h"
#include "fake_service/routes_area_settings.h"
#include "fake_service/routes_area_members.h"
#include "fake_service/routes_area_admin.h"
#include "fake_service/routes_channel_settings.h"
#include "fake_service/routes_screen_share.h"
#include "fake_service/routes_screen_share_plans.h"
#include "fake_service/routes_screen_share_purchase.h"
#include "fake_service/routes_user_settings.h"
#include "fake_service/routes_membership.h"
#include "fake_service/socket_behaviour.h"
#include "fake_service/routes_wx_binding.h"

namespace fake_service {

void installDefaultRoutes(FakeService &service)
{
    SocketBehaviour &socket = installSocketBehaviour(service);
    service.route(QStringLiteral("GET"), QStringLiteral("/__fake/health"), [](const RecordedRequest &) {
        return Reply::json(Json{{"status", true}});
    });
    installApiCatalogRoutes(service);
    installAreaRoutes(service);
    installAccountRoutes(service);
    installContactRoutes(service);
    installRelationshipRoutes(service, socket);
    installGeneralRoutes(service);
    installProviderRoutes(service);
    installUsageAndSettingsRoutes(service);
    installInvitationRewardsRoutes(service);
    installDiscoveryRoutes(service);
    installScreenShareRoutes(service);
    installScreenSharePlanRoutes(service);
    installMusicRobotRoutes(service, socket);
    installVoiceDetailRoutes(service, socket);
    installMixerRoutes(service, socket);
    installUserSettingsRoutes(service);
    installAreaMemberRoutes(service);
    installAreaSettingRoutes(service, socket);
    installAreaAdminRoutes(service);
    installScreenSharePurchaseRoutes(service, socket);
    installChannelSettingRoutes(service, socket);
    installDisturbRoutes(service);
    installMembershipRoutes(service, socket);
    installWxBindingRoutes(service, socket);
}

} // namespace fake_service
