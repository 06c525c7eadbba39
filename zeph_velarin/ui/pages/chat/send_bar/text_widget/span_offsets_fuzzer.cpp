// Renders random bodies and checks that every body offset is exactly one span position, so the
// composer's caret and selection offsets can be looked up in the spans directly.
#include "ui/pages/chat/send_bar/text_widget/markdown_text_span_builder.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const zeph::SpanTree tree = zeph::MarkdownTextSpanBuilder(true).parseAndBuild(body);
    int next = 0;
    for (const zeph::InlineSpan &span : tree.spans) {
        if (span.start != next || span.end <= span.start) {
            __builtin_trap();
        }
        if (span.isChip()) {
            if (span.end != span.start + 1 || span.chipStart > span.start || span.chipEnd < span.end
                || !body.mid(span.chipStart).startsWith(QStringLiteral("(met)"))) {
                __builtin_trap();
            }
        }
        next = span.end;
    }
    if (next != body.size()) {
        __builtin_trap();
    }
    for (int offset = 0; offset < body.size(); ++offset) {
        const zeph::InlineSpan *at = tree.spanAt(offset, zeph::TextAffinity::downstream);
        if (at == nullptr || at->start > offset || at->end <= offset) {
            __builtin_trap();
        }
    }
    return 0;
}
