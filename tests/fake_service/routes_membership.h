#pragma once

#include "fake_service/fake_service.h"

namespace fake_service {

class SocketBehaviour;

/// Membership orders. GET "/client/v1/order/v1/vipList" answers three plans (ids 1, 2, 3: one
/// month, three months with a list price and a discount, a year; prices in fen). POST
/// "/client/v1/order/v1/create" {"vipId", "paymentType" ("ALIPAY"/"WECHAT")} makes an order
/// ("transactionId" "VIP1", "VIP2", …) whose "qrCode" is this service's pay address
/// "<http>/__fake/membership/pay?order=<transactionId>" (printed on standard output), with
/// "qrCodeEndTime" and "queryEndTime" (ms) at the query window on (120 s unless set). Opening
/// the pay address pays the order once: the buyer becomes "VIP", "personVIPEndTime" moves on by
/// the plan's days (from now or a later end), and a payment record (event 5: the transactionId,
/// "SUCCESS", the end in ms, the plan's name, "USER_VIP") is pushed to the buyer.
/// Control (POST, JSON): "/__fake/membership" {"listFail"?, "plans"?, "orderFail"?,
/// "queryWindowMs"? (may be negative), "omit"? (a key left out of order answers),
/// "push"? {"uid", "kind":
/// "failed" | "screenSharing" | "foreign", "endTime"?} or {"uid", "record"}} fails or shapes the
/// answers, or pushes a failed, a screen-sharing, a foreign or any payment record.
void installMembershipRoutes(FakeService &service, SocketBehaviour &socket);

} // namespace fake_service
