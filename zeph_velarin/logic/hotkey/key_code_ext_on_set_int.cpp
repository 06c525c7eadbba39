#include "logic/hotkey/key_code_ext_on_set_int.h"

#include "logic/hotkey/key_code_ext.h"

#include <QStringList>

#include <algorithm>

namespace zeph {

bool KeyCodeExtOnSetInt::hasKeyboard(const HotkeyKeys &codes)
{
    return std::any_of(codes.cbegin(), codes.cend(), KeyCodeExt::isKeyboard);
}

bool KeyCodeExtOnSetInt::hasMouse(const HotkeyKeys &codes)
{
    return std::any_of(codes.cbegin(), codes.cend(), [](int code) { return !KeyCodeExt::isKeyboard(code); });
}

int KeyCodeExtOnSetInt::keyboardKeyCount(const HotkeyKeys &codes)
{
    return int(std::count_if(codes.cbegin(), codes.cend(), KeyCodeExt::isKeyboard));
}

QString KeyCodeExtOnSetInt::keyCodeNames(const HotkeyKeys &codes)
{
    if (codes.isEmpty()) {
        return QStringLiteral("未设置");
    }
    QStringList names;
    for (const int code : codes) {
        names.append(KeyCodeExt::keyCodeName(code));
    }
    return names.join(QLatin1Char('+'));
}

} // namespace zeph
