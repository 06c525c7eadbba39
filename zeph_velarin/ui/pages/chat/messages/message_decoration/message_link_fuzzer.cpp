// Tapped link texts come from other members' messages: whatever they hold, a tap opens only an
// http, https, ftp or mailto address with a host (mail: a recipient), or enters a channel by a
// non-empty code, and never both.
#include "ui/pages/chat/messages/message_decoration/message_link_opener.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString link = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const bool failed : {false, true}) {
        const zeph::MessageLinkAction action = zeph::messageLinkAction(link, failed);
        if (failed && action.kind != zeph::MessageLinkAction::Kind::none) {
            __builtin_trap();
        }
        switch (action.kind) {
        case zeph::MessageLinkAction::Kind::open: {
            const QString scheme = action.url.scheme();
            const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp");
            if (!action.url.isValid() || !action.code.isEmpty() || (!web && scheme != QLatin1String("mailto"))
                || (web && action.url.host().isEmpty())) {
                __builtin_trap();
            }
            break;
        }
        case zeph::MessageLinkAction::Kind::invitation:
            if (action.code.isEmpty() || !action.url.isEmpty()) {
                __builtin_trap();
            }
            break;
        case zeph::MessageLinkAction::Kind::none:
            break;
        }
    }
    return 0;
}
