#pragma once

#include "fake_service/fake_service.h"

namespace fake_service {

/// Screen sharing's plans: GET "/screenSharing/v1/params" answers the "FREE" and "PRO" format
/// lists (480p, 720p, 1080p; 15, 30, 60 frames; the free list has 1080p and 60 inactive and
/// tagged "PRO"); GET "/screenSharing/v1/vipStatus" the caller's Pro end ("vipEndTime", seconds
/// as text, "0" when none); GET "/screenSharing/v2/betaVipHasReceived" {"hasReceived",
/// "betaVipDays"} (a user starts unclaimed, 7 days); POST "/screenSharing/v2/betaVipReceive"
/// claims it: the Pro end becomes now plus the trial's days.
/// Control (POST, JSON): "/__fake/screenShare/plan" {"uid", "received"?, "days"?, "proEnd"?
/// (seconds, or the text to answer), "paramsFail"?} sets a user's trial and Pro end, or makes the
/// format list fail.
void installScreenSharePlanRoutes(FakeService &service);
/// A user's plan record {"received", "days", "proEnd" (seconds as text)}, made on first use.
Json &screenSharePlanOf(FakeService &service, const std::string &uid);

} // namespace fake_service
