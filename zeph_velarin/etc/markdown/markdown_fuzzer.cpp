#include "data/models/mention_tools.h"
#include "etc/markdown/markdown_service.h"

#include <cstddef>
#include <cstdint>

// Any message text must parse, flatten and translate without crashing or hanging.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto nodes = zeph::MarkdownService::instance().praseContent(text);
    const QString flat = zeph::TextBuilder().build(nodes);
    if (flat.size() > text.size())
        __builtin_trap();
    (void)zeph::SimpleBuilder().build(nodes);
    (void)zeph::MentionTools::translateMention(text, {});
    return 0;
}
