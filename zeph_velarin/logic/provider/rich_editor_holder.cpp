#include "logic/provider/rich_editor_holder.h"

#include "logic/bloc/rich_editor/rich_editor_bloc.h"

namespace zeph {

RichEditorHolder::RichEditorHolder(QObject *parent, const QString &tag, const SessionContext &session)
    : MainHolder(parent)
    , m_bloc(new RichEditorBloc(tag, session.richEditor(), this))
{
}

void RichEditorHolder::start()
{
    m_bloc->add(RichEditorInit{});
}

void RichEditorHolder::close()
{
    m_bloc->close();
}

} // namespace zeph
