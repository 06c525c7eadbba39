#include "keyboard_event/virtual_key_names.h"

#include "input_hook/integer_list.h"
#include "input_hook/method_channel.h"

namespace keyboard_event {

namespace {

std::optional<QHash<int, QStringList>> &table()
{
    static std::optional<QHash<int, QStringList>> names;
    return names;
}

} // namespace

bool VirtualKeyNames::isLoaded() { return table().has_value(); }

std::optional<QString> VirtualKeyNames::displayName(int code)
{
    if (!table()) {
        return std::nullopt;
    }
    const auto it = table()->constFind(code);
    if (it == table()->cend() || it->isEmpty()) {
        return std::nullopt;
    }
    return it->first();
}

bool VirtualKeyNames::load(const QVariant &codeToNames)
{
    if (codeToNames.typeId() != qMetaTypeId<input_hook::ChannelMap>()) {
        return false;
    }
    QHash<int, QStringList> names;
    for (const auto &[key, value] : codeToNames.value<input_hook::ChannelMap>().entries) {
        const auto code = input_hook::integerList(QVariantList{key}, 1);
        if (!code || (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)) {
            continue;
        }
        QStringList texts;
        for (const QVariant &name : value.toList()) {
            if (name.typeId() == QMetaType::QString) {
                texts.append(name.toString());
            }
        }
        if (!texts.isEmpty()) {
            names.insert(code->first(), texts);
        }
    }
    table() = std::move(names);
    return true;
}

void VirtualKeyNames::resetForTest() { table().reset(); }

} // namespace keyboard_event
