#pragma once

#include "fake_service/fake_service.h"

namespace fake_service {

class SocketBehaviour;

/// The share-plan purchase. GET "/screenSharing/v1/goods" answers three plans (goodsId 1, 2, 3:
/// one month, three months, a year). POST "/screenSharing/v1/createOrder" {"goodsId", "payType"}
/// makes a new order ("orderNo" "SS1", "SS2", …) whose "qrCodeContent" is this service's own pay
/// address "<http>/__fake/screenShare/pay?order=<orderNo>" (printed on standard output) and whose
/// "qrCodeExpireAt" is 120 s on (seconds as text). Opening the pay address pays the order once:
/// the buyer's Pro end moves on by the plan's days (from now or from a later end) and a payment
/// record (event 5: "SUCCESS", "SCREEN_SHARING_VIP", the plan's name, the end in seconds) is
/// pushed to the buyer.
/// Control (POST, JSON): "/__fake/screenShare/purchase" {"goodsFail"?, "goods"? (the list to
/// answer), "orderFail"?, "expireSeconds"? (may be negative), "omit"? (a key left out of order
/// answers), "delays"? {"<goodsId><payType>" or "*": ms}, "push"? {"uid", "record"}} fails the
/// plans or the orders, delays or breaks order answers, or pushes any payment record.
void installScreenSharePurchaseRoutes(FakeService &service, SocketBehaviour &socket);

} // namespace fake_service
