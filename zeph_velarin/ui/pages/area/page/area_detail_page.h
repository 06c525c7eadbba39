#pragma once

#include <QWidget>

namespace zeph {

class AreaBar;
class AreaBloc;
class AreaChatDriver;
class AreaChattingPage;
class AreaChattingPageWrapper;
class ChattingBloc;
class MainBlocsProvider;
class NavBloc;

/// The channel sub-page: 230 px left column (72 px space, area bar), 10 px gap, a divider,
/// the chat area.
class AreaDetailPage final : public QWidget {
    Q_OBJECT
public:
    /// `tree`: the main window's holder tree, handed to the bar and the chat column.
    AreaDetailPage(AreaBloc &bloc, AreaChatDriver &driver, NavBloc &nav, ChattingBloc *timeline,
                   MainBlocsProvider *tree = nullptr, QWidget *parent = nullptr);
    [[nodiscard]] AreaBar *bar() const { return m_bar; }
    [[nodiscard]] AreaChattingPageWrapper *chatArea() const { return m_chat; }
    [[nodiscard]] AreaChattingPage *chatPage() const { return m_page; }

private:
    AreaBar *m_bar;
    AreaChattingPageWrapper *m_chat;
    AreaChattingPage *m_page;
};

} // namespace zeph
