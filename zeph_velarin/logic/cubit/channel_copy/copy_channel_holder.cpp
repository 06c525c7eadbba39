#include "logic/cubit/channel_copy/copy_channel_holder.h"

#include "uikit/inputs/text_length.h"

namespace zeph {

bool CopyChannelView::canSave() const
{
    return !name.trimmed().isEmpty() && ui::charLength(name) <= kMaxNameLength;
}

QString CopyChannelView::nameToSend() const
{
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1).isSpace()) {
        --end;
    }
    return name.left(end);
}

} // namespace zeph
