#include "etc/network/network_tools.h"

#include <cstddef>
#include <cstdint>

// The ping program's output is read line by line, and a host typed by the user goes on its
// command line: any output parses, and an accepted host can never pass for an option.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    (void)zeph::SystemNetworkTools::parsePingOutput(text, size > 0 ? data[0] % 3 : 0);
    if (zeph::SystemNetworkTools::isSafeHost(text)) {
        for (const QChar c : text) {
            if (c.isSpace() || c == u'\0' || c == u';' || c == u'&' || c == u'|' || c == u'$' || c == u'`') {
                __builtin_trap();
            }
        }
        if (text.startsWith(u'-')) {
            __builtin_trap();
        }
    }
    return 0;
}
