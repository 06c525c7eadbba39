#include "input_hook/virtual_key_table.h"

#include <QHash>
#include <QMap>

namespace input_hook {

namespace {

struct KeyRow {
    int linuxKey; // the kernel's KEY_* number
    int virtualKey;
    const char *name;
};

// Rows in kernel order. Keys that share a virtual-key code on Windows (the two Enter keys)
// share it here too; the first row of a code gives its display name.
constexpr KeyRow kRows[] = {
    {1, 0x1B, "Esc"},
    {2, 0x31, "1"}, {3, 0x32, "2"}, {4, 0x33, "3"}, {5, 0x34, "4"}, {6, 0x35, "5"},
    {7, 0x36, "6"}, {8, 0x37, "7"}, {9, 0x38, "8"}, {10, 0x39, "9"}, {11, 0x30, "0"},
    {12, 0xBD, "-"}, {13, 0xBB, "="}, {14, 0x08, "Backspace"}, {15, 0x09, "Tab"},
    {16, 0x51, "Q"}, {17, 0x57, "W"}, {18, 0x45, "E"}, {19, 0x52, "R"}, {20, 0x54, "T"},
    {21, 0x59, "Y"}, {22, 0x55, "U"}, {23, 0x49, "I"}, {24, 0x4F, "O"}, {25, 0x50, "P"},
    {26, 0xDB, "["}, {27, 0xDD, "]"}, {28, 0x0D, "Enter"}, {29, 0xA2, "LCTRL"},
    {30, 0x41, "A"}, {31, 0x53, "S"}, {32, 0x44, "D"}, {33, 0x46, "F"}, {34, 0x47, "G"},
    {35, 0x48, "H"}, {36, 0x4A, "J"}, {37, 0x4B, "K"}, {38, 0x4C, "L"},
    {39, 0xBA, ";"}, {40, 0xDE, "'"}, {41, 0xC0, "`"}, {42, 0xA0, "LSHIFT"}, {43, 0xDC, "\\"},
    {44, 0x5A, "Z"}, {45, 0x58, "X"}, {46, 0x43, "C"}, {47, 0x56, "V"}, {48, 0x42, "B"},
    {49, 0x4E, "N"}, {50, 0x4D, "M"}, {51, 0xBC, ","}, {52, 0xBE, "."}, {53, 0xBF, "/"},
    {54, 0xA1, "RSHIFT"}, {55, 0x6A, "Num *"}, {56, 0xA4, "LALT"}, {57, 0x20, "Space"},
    {58, 0x14, "Caps Lock"},
    {59, 0x70, "F1"}, {60, 0x71, "F2"}, {61, 0x72, "F3"}, {62, 0x73, "F4"}, {63, 0x74, "F5"},
    {64, 0x75, "F6"}, {65, 0x76, "F7"}, {66, 0x77, "F8"}, {67, 0x78, "F9"}, {68, 0x79, "F10"},
    {69, 0x90, "Num Lock"}, {70, 0x91, "Scroll Lock"},
    {71, 0x67, "Num 7"}, {72, 0x68, "Num 8"}, {73, 0x69, "Num 9"}, {74, 0x6D, "Num -"},
    {75, 0x64, "Num 4"}, {76, 0x65, "Num 5"}, {77, 0x66, "Num 6"}, {78, 0x6B, "Num +"},
    {79, 0x61, "Num 1"}, {80, 0x62, "Num 2"}, {81, 0x63, "Num 3"}, {82, 0x60, "Num 0"},
    {83, 0x6E, "Num Del"}, {86, 0xE2, "<>"}, {87, 0x7A, "F11"}, {88, 0x7B, "F12"},
    {96, 0x0D, "Num Enter"}, {97, 0xA3, "RCTRL"}, {98, 0x6F, "Num /"}, {99, 0x2C, "Print Screen"},
    {100, 0xA5, "RALT"}, {102, 0x24, "Home"}, {103, 0x26, "Up"}, {104, 0x21, "Page Up"},
    {105, 0x25, "Left"}, {106, 0x27, "Right"}, {107, 0x23, "End"}, {108, 0x28, "Down"},
    {109, 0x22, "Page Down"}, {110, 0x2D, "Insert"}, {111, 0x2E, "Delete"},
    {113, 0xAD, "Volume Mute"}, {114, 0xAE, "Volume Down"}, {115, 0xAF, "Volume Up"},
    {119, 0x13, "Pause"}, {125, 0x5B, "LWIN"}, {126, 0x5C, "RWIN"}, {127, 0x5D, "Menu"},
    {163, 0xB0, "Next Track"}, {164, 0xB3, "Play/Pause"}, {165, 0xB1, "Previous Track"},
    {166, 0xB2, "Stop"},
    {183, 0x7C, "F13"}, {184, 0x7D, "F14"}, {185, 0x7E, "F15"}, {186, 0x7F, "F16"},
    {187, 0x80, "F17"}, {188, 0x81, "F18"}, {189, 0x82, "F19"}, {190, 0x83, "F20"},
    {191, 0x84, "F21"}, {192, 0x85, "F22"}, {193, 0x86, "F23"}, {194, 0x87, "F24"},
};

// Kernel key numbers stay below 256 on every keyboard this table covers.
constexpr int kLinuxKeyLimit = 256;

struct Lookup {
    int virtualKeyByLinuxKey[kLinuxKeyLimit];
    QMap<int, QStringList> namesByCode;

    Lookup()
    {
        for (int &code : virtualKeyByLinuxKey) {
            code = -1;
        }
        for (const KeyRow &row : kRows) {
            virtualKeyByLinuxKey[row.linuxKey] = row.virtualKey;
            namesByCode[row.virtualKey].append(QString::fromUtf8(row.name));
        }
    }
};

const Lookup &lookup()
{
    static const Lookup table;
    return table;
}

} // namespace

std::optional<int> VirtualKeyTable::virtualKeyOf(int linuxKeyCode)
{
    if (linuxKeyCode < 0 || linuxKeyCode >= kLinuxKeyLimit) {
        return std::nullopt;
    }
    const int code = lookup().virtualKeyByLinuxKey[linuxKeyCode];
    return code < 0 ? std::nullopt : std::optional<int>(code);
}

QStringList VirtualKeyTable::namesOf(int virtualKey) { return lookup().namesByCode.value(virtualKey); }

ChannelMap VirtualKeyTable::nameToCode()
{
    ChannelMap map;
    for (const KeyRow &row : kRows) {
        map.entries.append({QString::fromUtf8(row.name), row.virtualKey});
    }
    return map;
}

ChannelMap VirtualKeyTable::codeToNames()
{
    ChannelMap map;
    const auto &names = lookup().namesByCode;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        QVariantList texts;
        for (const QString &name : it.value()) {
            texts.append(name);
        }
        map.entries.append({it.key(), texts});
    }
    return map;
}

} // namespace input_hook
