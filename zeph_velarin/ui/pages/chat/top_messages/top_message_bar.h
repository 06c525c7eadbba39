#pragma once

#include "data/models/message.h"
#include "ui/pages/chat/top_messages/top_message_bar_container.h"
#include "ui/pages/chat/top_messages/top_message_text.h"

#include <QWidget>

#include <memory>

namespace zeph {

class TopMessageBloc;
class TopMessageListPresenter;

/// The bar of one pinned message: a click opens the pinned list at it and steps the bar back.
/// The panel it opened goes with it.
class TopMessageBar final : public QWidget {
    Q_OBJECT
public:
    /// `names`: the session's names for the preview's sender and mentions.
    TopMessageBar(TopMessageBloc &bloc, const Message &message, QWidget *parent = nullptr, TopMessageNames names = {});
    ~TopMessageBar() override;
    [[nodiscard]] TopMessageBarContainer *container() const { return m_container; }
    [[nodiscard]] TopMessageText *textView() const { return m_text; }
    [[nodiscard]] TopMessageListPresenter *presenter() const { return m_presenter.get(); }
    [[nodiscard]] const Message &message() const { return m_message; }
    /// The bar moved to another message: the text follows, the open panel stays.
    void setMessage(const Message &message);
    void click();

private:
    TopMessageBloc &m_bloc;
    Message m_message;
    std::unique_ptr<TopMessageListPresenter> m_presenter;
    TopMessageText *m_text;
    TopMessageBarContainer *m_container;
};

} // namespace zeph
