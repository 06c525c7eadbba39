#pragma once

#include "json_qt/json_qt.h"

#include <QList>
#include <QString>

namespace zeph {

/// One game of the playing-state picker.
struct GameItem {
    QString playingState;
    QString exe;
    QString id;
    bool isCustom = false;
    QString icon;
    bool isAutoMatch = false;

    /// A custom entry of the service's selector list ("playingState", "id" as text).
    [[nodiscard]] static GameItem fromSelector(const json_qt::Json &map);
    /// By playingState, exe, id and isCustom.
    friend bool operator==(const GameItem &a, const GameItem &b)
    {
        return a.playingState == b.playingState && a.exe == b.exe && a.id == b.id && a.isCustom == b.isCustom;
    }
};

/// A running program offered as a source for local accompaniment.
struct ProcessItem {
    QString exe;
    QString title;
    bool checked = false;
    friend bool operator==(const ProcessItem &, const ProcessItem &) = default;
};

/// One entry of the tag selector.
template <typename T>
struct TagSelectOption {
    T value;
    QString label;
    bool selected = false;
};

namespace TagSelectItemList {
[[nodiscard]] QList<TagSelectOption<GameItem>> getTagSelectOption(const QList<GameItem> &items);
} // namespace TagSelectItemList

} // namespace zeph
