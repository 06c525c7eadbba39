#include "logic/hotkey/key_code_ext.h"

#include "keyboard_event/virtual_key_names.h"

namespace zeph {

namespace {

struct FixedName {
    int code;
    const char *name;
};

// Left and right modifiers apart, and punctuation as printed on a US keyboard.
constexpr FixedName kFixedNames[] = {
    {160, "LSHIFT"}, {161, "RSHIFT"}, {162, "LCTRL"}, {163, "RCTRL"}, {164, "LALT"}, {165, "RALT"},
    {186, ";"},      {187, "+"},      {188, ","},     {189, "-"},     {190, "."},    {191, "/"},
    {192, "`"},      {219, "["},      {220, "\\"},    {221, "]"},     {222, "'"},
};

// The two extra buttons' names end with a space; clients show them as they are.
constexpr FixedName kMouseNames[] = {
    {-10, "mouse 0"}, {-20, "mouse 1"}, {-30, "mouse 2"}, {-41, "mouse 3 "}, {-42, "mouse 4 "},
};

} // namespace

std::optional<QString> KeyCodeExt::virtualKeyName(int code) { return keyboard_event::VirtualKeyNames::displayName(code); }

QString KeyCodeExt::keyCodeName(int code)
{
    if (!isKeyboard(code)) {
        for (const FixedName &row : kMouseNames) {
            if (row.code == code) {
                return QString::fromLatin1(row.name);
            }
        }
        return {};
    }
    for (const FixedName &row : kFixedNames) {
        if (row.code == code) {
            return QString::fromLatin1(row.name);
        }
    }
    return virtualKeyName(code).value_or(QString::number(code));
}

} // namespace zeph
