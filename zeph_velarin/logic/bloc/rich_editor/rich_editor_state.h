#pragma once

#include "data/data/chat/rich_editor_provider.h"

#include <QMap>
#include <QString>

#include <optional>
#include <variant>

namespace zeph {

/// Whether the expanded rich editor is open, its hint in text mode, and which of the four
/// style buttons are on (the map never holds the two message tags).
struct RichEditorState {
    bool isOpenRichEditor = false;
    QString hintText;
    QMap<RichEditorButtonType, bool> buttonStateMap{{RichEditorButtonType::bold, false},
                                                    {RichEditorButtonType::strikeThrough, false},
                                                    {RichEditorButtonType::italic, false},
                                                    {RichEditorButtonType::underscore, false}};

    struct Changes {
        std::optional<bool> isOpenRichEditor;
        std::optional<QString> hintText;
        std::optional<QMap<RichEditorButtonType, bool>> buttonStateMap;
    };
    [[nodiscard]] RichEditorState copyWith(const Changes &changes) const;
    [[nodiscard]] bool isOn(RichEditorButtonType type) const { return buttonStateMap.value(type, false); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const RichEditorState &, const RichEditorState &) = default;
};

struct RichEditorInit {};
struct RichEditorOnSelectedText {
    QString text;
};
struct RichEditorOnClick {
    RichEditorButtonType type = RichEditorButtonType::bold;
};
struct RichEditorButtonStateChange {
    RichEditorButtonType type = RichEditorButtonType::bold;
    bool on = true;
};
struct RichEditorClearMarkdownButtonState {};
struct RichEditorChangeEditorWindowState {
    bool isOpen = false;
    std::optional<QString> hintText;
};

using RichEditorEvent = std::variant<RichEditorInit, RichEditorOnSelectedText, RichEditorOnClick, RichEditorButtonStateChange,
                                     RichEditorClearMarkdownButtonState, RichEditorChangeEditorWindowState>;

} // namespace zeph
