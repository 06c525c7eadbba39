#include "data/models/game_item.h"

#include "data/models/json_fields.h"

namespace zeph {

GameItem GameItem::fromSelector(const json_qt::Json &map)
{
    GameItem item;
    item.playingState = json_qt::textOr(map, "playingState");
    item.id = json_fields::absent(map, "id") ? QString() : json_fields::anyAsText(map, "id");
    item.isCustom = true;
    return item;
}

QList<TagSelectOption<GameItem>> TagSelectItemList::getTagSelectOption(const QList<GameItem> &items)
{
    QList<TagSelectOption<GameItem>> options;
    for (const auto &item : items)
        options.append(TagSelectOption<GameItem>{item, item.playingState, item.isCustom});
    return options;
}

} // namespace zeph
