#pragma once

#include "fake_service/fake_service.h"

namespace fake_service {

class SocketBehaviour;

/// Binding WeChat to a signed-in account. GET "/client/v1/person/v1/wxBindUrl" answers
/// {"loginUrl"}: a QR page whose "redirect_uri" is this service's "/__fake/wx/bindCallback"
/// with the binding's "state". Opening that with "scanner" bound (the WeChat of "微信测试",
/// already 10001's when signed in by WeChat) or new (a fresh WeChat) binds it to the account
/// that asked, unless another account holds it, and pushes the result (event 24: "person",
/// "avatar", "name", "message", "bindingStatus") to that account. PUT
/// "/client/v1/person/v1/unBindWx" removes the binding ("未绑定微信" when there is none).
/// Control (POST, JSON): "/__fake/wx/binding" {"urlFail"? (no address), "failNext"? (the next
/// scan fails), "push"? {"uid", "person"?, "bindingStatus"?, "message"?}} (pushes any result).
void installWxBindingRoutes(FakeService &service, SocketBehaviour &socket);

} // namespace fake_service
