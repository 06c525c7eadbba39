#pragma once

#include "data/data/session_context.h"
#include "logic/provider/main_holder.h"

namespace zeph {

class RichEditorBloc;

/// The chat page's rich-editor holder.
class RichEditorHolder final : public MainHolder {
    Q_OBJECT
public:
    RichEditorHolder(QObject *parent, const QString &tag, const SessionContext &session);
    [[nodiscard]] RichEditorBloc &bloc() const { return *m_bloc; }
    void start() override;
    void close() override;

private:
    RichEditorBloc *m_bloc;
};

} // namespace zeph
