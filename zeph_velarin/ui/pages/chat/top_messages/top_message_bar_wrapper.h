#pragma once

#include "ui/pages/chat/top_messages/top_message_bar.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class TopMessageBloc;

/// Shows `TopMessageBar` while the bar flag is on and a message is chosen; rebuilt only when
/// the bar message id or the flag changes, keeping the bar (and its panel) while one shows.
/// Takes no room without a bar.
class TopMessageBarWrapper final : public QWidget {
    Q_OBJECT
public:
    /// `names`: the session's names, for the bar's preview of the pinned message's sender.
    explicit TopMessageBarWrapper(TopMessageBloc &bloc, QWidget *parent = nullptr, TopMessageNames names = {});
    [[nodiscard]] TopMessageBar *bar() const { return m_bar; }
    [[nodiscard]] int rebuilds() const { return m_rebuilds; }

private:
    void rebuild(bool showBar, const QString &barMessageId);
    TopMessageBloc &m_bloc;
    TopMessageNames m_names;
    QPointer<TopMessageBar> m_bar;
    int m_rebuilds = 0;
};

} // namespace zeph
