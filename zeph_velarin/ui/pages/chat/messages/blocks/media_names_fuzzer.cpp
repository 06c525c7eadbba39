#include "ui/pages/chat/messages/blocks/common/message_card_container.h"
#include "ui/pages/chat/messages/blocks/file_actions/file_message_actions.h"

#include <cstddef>
#include <cstdint>

// A sender names the files of their messages: whatever the name, the suggested save name holds
// no folder part, and a card title splits into parts that join back to it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace zeph;
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (name.isEmpty()) {
        return 0;
    }
    FileMessage file;
    file.name = name;
    const QString suggested = FileMessageActions::suggestedName(Message(file));
    if (suggested.contains(QLatin1Char('/')) || suggested.contains(QLatin1Char('\\')) || suggested == QLatin1String("..")) {
        __builtin_trap();
    }
    for (const qreal width : {216.0, 118.0}) {
        const auto [left, right] = CardTitle::split(name, width);
        if (left + right != name) {
            __builtin_trap();
        }
    }
    return 0;
}
