#include "data/models/screen_share_purchase.h"

#include "data/models/json_fields.h"

namespace zeph {
namespace {

QString firstRun(const QString &text, bool digits)
{
    qsizetype start = 0;
    while (start < text.size() && (text.at(start).isDigit() && text.at(start).unicode() < 0x80) != digits)
        ++start;
    qsizetype end = start;
    while (end < text.size() && (text.at(end).isDigit() && text.at(end).unicode() < 0x80) == digits)
        ++end;
    return text.mid(start, end - start);
}

} // namespace

std::optional<ScreenSharePurchasePlan> ScreenSharePurchasePlan::fromJson(const json_qt::Json &map)
{
    const auto goodsId = json_fields::integer(map, "goodsId");
    const auto name = json_fields::text(map, "name");
    const auto originPrice = json_fields::text(map, "originPrice");
    const auto monthAvgPrice = json_fields::text(map, "monthAvgPrice");
    const auto price = json_fields::text(map, "price");
    const auto discount = json_fields::text(map, "discount");
    if (!goodsId || !name || !originPrice || !monthAvgPrice || !price || !discount)
        return std::nullopt;
    return ScreenSharePurchasePlan{*goodsId, *name, *originPrice, *monthAvgPrice, *price, *discount};
}

json_qt::Json ScreenSharePurchasePlan::toJson() const
{
    json_qt::Json map = json_qt::Json::object();
    map["goodsId"] = goodsId;
    map["name"] = name;
    map["originPrice"] = originPrice;
    map["monthAvgPrice"] = monthAvgPrice;
    map["price"] = price;
    map["discount"] = discount;
    return map;
}

QString ScreenSharePurchasePlan::monthAveragePriceAmount() const { return firstRun(monthAvgPrice, true); }
QString ScreenSharePurchasePlan::monthAveragePriceUnit() const { return firstRun(monthAvgPrice, false); }

std::optional<ScreenSharePurchaseOrder> ScreenSharePurchaseOrder::fromJson(const json_qt::Json &map)
{
    const auto orderNo = json_fields::text(map, "orderNo");
    const auto content = json_fields::text(map, "qrCodeContent");
    const auto expireAt = json_fields::text(map, "qrCodeExpireAt");
    if (!orderNo || !content || !expireAt)
        return std::nullopt;
    return ScreenSharePurchaseOrder{*orderNo, *content, *expireAt};
}

json_qt::Json ScreenSharePurchaseOrder::toJson() const
{
    json_qt::Json map = json_qt::Json::object();
    map["orderNo"] = orderNo;
    map["qrCodeContent"] = qrCodeContent;
    map["qrCodeExpireAt"] = qrCodeExpireAt;
    return map;
}

QDateTime ScreenSharePurchaseOrder::qrCodeExpireAtDateTime() const
{
    // An unreadable expiry counts as long past, so a broken code is never offered for payment.
    return QDateTime::fromSecsSinceEpoch(qrCodeExpireAt.trimmed().toLongLong());
}

bool ScreenSharePurchaseOrder::expired(const QDateTime &now) const { return now > qrCodeExpireAtDateTime(); }

} // namespace zeph
