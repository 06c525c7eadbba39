#include "data/data/chat/rich_editor_provider.h"

namespace zeph {

RichEditorProvider &RichEditorProvider::instance()
{
    static RichEditorProvider *provider = new RichEditorProvider();
    return *provider;
}

void RichEditorProvider::addClick(const RichEditorClickEvent &event)
{
    QMetaObject::invokeMethod(this, [this, event] { Q_EMIT richEditorClickedStreamController(event); }, Qt::QueuedConnection);
}

void RichEditorProvider::addSelectionChanged(const QString &text)
{
    QMetaObject::invokeMethod(this, [this, text] { Q_EMIT richEditorOnSelectedChanged(text); }, Qt::QueuedConnection);
}

} // namespace zeph
