#pragma once

#include "fake_service/fake_service.h"

namespace fake_service {

/// The fixed SMS code that signs anyone in on the test service.
inline constexpr const char *kTestSmsCode = "123456";

/// The service's JSON envelope {data, status, message, error, code}.
[[nodiscard]] Json envelope(const Json &data, bool status = true, const QString &message = {});
/// The signed-in uid of a request: "zeph_person", or the owner of "zeph_signature".
[[nodiscard]] QString requestUid(FakeService &service, const RecordedRequest &request);
/// A text field of the request: from the query, or else from a JSON object body; "" when neither
/// has it as text.
[[nodiscard]] std::string requestText(const RecordedRequest &request, const char *key);

/// Registers a route whose handler may meet malformed input: a thrown JSON error becomes a 400
/// answer instead of an exception inside the server.
void safeRoute(FakeService &service, const QString &method, const QString &path, RouteHandler handler);

/// Fills the in-memory data the routes share (users, areas, channels, settings) once.
void seedApiData(FakeService &service);
/// Voice rooms for trying the channel list by hand (the standalone service seeds them): users
/// 10002 and 10003 in voice channel v1, and voice channel v3 "热闹语音" (capacity 50) in group g2
/// with the twelve extra users 10004 to 10015 in it.
void seedVoiceRooms(FakeService &service);
/// The password of the protected voice channel v4 until a test changes it.
inline constexpr const char *kProtectedVoicePassword = "2468";
/// Voice channel v4 "加密语音" in group g2 of area 20001, entered only with its password
/// (`kProtectedVoicePassword`); POST "/__fake/channel/password" {"channel", "password"} changes
/// a channel's password (an empty one removes it).
void seedProtectedVoiceChannel(FakeService &service);

/// Every REST endpoint of the client answers 200 with an envelope whose data has the kind the
/// client expects; the routes below replace the ones that work on the in-memory data.
void installApiCatalogRoutes(FakeService &service);
/// Areas, channel groups and channels, members, roles.
void installAreaRoutes(FakeService &service);
/// Sign-in (SMS code "123456", password, saved signature), SMS codes, profiles, devices.
void installAccountRoutes(FakeService &service);
/// WeChat QR sign-in (a scan address on this service), phone binding, withdrawing a deletion.
void installWxLoginRoutes(FakeService &service);
/// Area templates and creation from one, finding an area by its six-digit id.
void installFirstRunRoutes(FakeService &service);
/// Friends, friend requests, blocks, joined areas.
void installContactRoutes(FakeService &service);
/// Server app settings and the other general answers.
void installGeneralRoutes(FakeService &service);
/// The invite-friends activity per user (`data()["inviteActivity"]`): own code "WD" + the uid's
/// last four digits, four tiers (1, 5, 10, 20 friends); 10001 has 15 invited friends of whom 10
/// are named, tiers 1 to 3 reached and tier 1 claimed. Only the code "WD0002" names an inviter
/// (10002); other codes are refused with "邀请码无效". Claiming marks a reached tier.
void installInvitationRewardsRoutes(FakeService &service);
/// The discovery page: banners (three), recommended and public lists of seeded areas of 10002's
/// (20101 to 20108, each with a text channel) beside 20001 and 20003, with generated banner,
/// carousel and avatar pictures at "/__fake/discover/<kind>-<id>.png", codes and heat; a search
/// by a part of the name or the whole code. POST "/__fake/discovery/size" {"extra": n} adds n
/// generated entries to each list; POST "/__fake/guide" {"uid", "content"} sets a user's saved
/// guide progress.
void installDiscoveryRoutes(FakeService &service);

} // namespace fake_service
