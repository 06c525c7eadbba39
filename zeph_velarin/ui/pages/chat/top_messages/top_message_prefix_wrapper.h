#pragma once

#include "ui/pages/chat/top_messages/top_message_prefix.h"

#include <QWidget>

namespace zeph {

class TopMessageBloc;

/// Shows `TopMessagePrefix` with the position of the bar message, on every state.
class TopMessagePrefixWrapper final : public QWidget {
    Q_OBJECT
public:
    explicit TopMessagePrefixWrapper(TopMessageBloc &bloc, QWidget *parent = nullptr);
    [[nodiscard]] TopMessagePrefix *prefix() const { return m_prefix; }

private:
    TopMessagePrefix *m_prefix;
};

} // namespace zeph
