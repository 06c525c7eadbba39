#pragma once

#include <chrono>

namespace fake_service {

class FakeService;
class SocketBehaviour;

/// Friend requests as two people live them: a request, an answer and a removal are pushed to
/// the other user's connection (events 2, 3, 4); a connection that signs in tells the user's
/// friends (event 27, ONLINE). Both "mutual" routes answer the lists two users share. User
/// 10020 (pid "100020") accepts every request after `acceptDelay`. Controls: POST
/// "/__fake/relationships/request" {"from", "to"} sends a request as any user, POST
/// "/__fake/relationships/respond" {"uid", "target", "agree"} answers one.
void installRelationshipRoutes(FakeService &service, SocketBehaviour &socket,
                               std::chrono::milliseconds acceptDelay = std::chrono::milliseconds(800));

} // namespace fake_service
