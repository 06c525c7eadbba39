#include "data/models/discover_list_item.h"

namespace zeph {

DiscoverListItem DiscoverListItem::fromMap(const json_qt::Json &map)
{
    using json_qt::textOr;
    return DiscoverListItem{textOr(map, "area"),     textOr(map, "name"),
                            textOr(map, "banner"),   textOr(map, "code"),
                            json_qt::intOr(map, "livingPersonNum"), textOr(map, "carousel"),
                            textOr(map, "avatar"),   textOr(map, "desc")};
}

json_qt::Json DiscoverListItem::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["area"] = area;
    map["name"] = name;
    map["banner"] = banner;
    map["code"] = code;
    map["livingPersonNum"] = livingPersonNum;
    map["carousel"] = carousel;
    map["avatar"] = avatar;
    map["desc"] = desc;
    return map;
}

QString DiscoverListItem::livingPersonNumReadable() const
{
    // The magnitude in unsigned arithmetic: negating the smallest 64-bit count would overflow.
    const quint64 magnitude = livingPersonNum < 0 ? quint64(0) - quint64(livingPersonNum) : quint64(livingPersonNum);
    const QString digits = QString::number(magnitude);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }
    return livingPersonNum < 0 ? QLatin1Char('-') + grouped : grouped;
}

} // namespace zeph
