#pragma once

namespace fake_service {

class FakeService;

/// Do-not-disturb choices per user: GET "/person/v1/userNoticeSetting/noticeSetting" lists
/// {"area", "notDisturb", "channels"} per area the user has a choice for; POST ".../areaDisturb"
/// {"area", "notDisturb"} and ".../channelDisturb" {"area", "channel", "notDisturb"} change them.
/// POST "/__fake/disturb/extra" {"uid", "elements"} appends raw list elements (malformed ones
/// included) to what that user's list answers. The privacy switches ("/client/v1/person/v1/privacy/v1/query"
/// and ".../edit", which needs all four booleans) are kept per user too.
void installDisturbRoutes(FakeService &service);

} // namespace fake_service
