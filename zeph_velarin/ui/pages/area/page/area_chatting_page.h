#pragma once

#include "data/models/channel.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace zeph {

class AreaBloc;
class AreaChatDriver;
class ChattingBloc;
class MainBlocsProvider;
class NavBloc;
class RichEditorBloc;
class RichEditorWrapper;
class SendBar;
class SenderBloc;
struct SendBarExtras;

/// The channel column: keeps the chat pointed at the selected text channel, stores unsent text
/// when the area page is left (not for a channel's settings), passes slow-mode changes on.
class AreaChattingPage final : public QWidget {
    Q_OBJECT
public:
    /// `tree`: the main window's holder tree (focus, onboarding, mentions, menus); null in previews.
    /// `extras`: the views of the send bar and the timeline's pickers and sticker adder.
    AreaChattingPage(AreaBloc &bloc, AreaChatDriver &driver, NavBloc &nav, ChattingBloc *timeline, MainBlocsProvider *tree,
                     const SendBarExtras &extras, QWidget *parent = nullptr);
    ~AreaChattingPage() override;
    /// The editor's text (the send bar edits it).
    [[nodiscard]] RichEditingController *textController() { return &m_text; }
    /// The channel's send bar wrapper (null without a timeline or a composer holder).
    [[nodiscard]] QWidget *sendBarWrapper() const { return m_sendBar; }
    [[nodiscard]] QString shownChannelId() const { return m_channelId; }
    [[nodiscard]] AreaBloc *bloc() const;
    /// The main window's holder tree the page was given (null in previews).
    [[nodiscard]] MainBlocsProvider *tree() const;
    /// The page's rich editor holder and its pane (null without a composer holder).
    [[nodiscard]] RichEditorBloc *richEditor() const { return m_editor; }
    [[nodiscard]] RichEditorWrapper *richEditorPane() const { return m_pane; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateChannel(const QString &areaId, const Channel &channel);
    QWidget *buildSendBar(AreaBloc &bloc, AreaChatDriver &driver, NavBloc &nav, SenderBloc &sender,
                          const SendBarExtras &extras);
    void buildRichEditorPane(AreaBloc &bloc, NavBloc &nav, SenderBloc &sender);
    void attachSendBar(SendBar &bar, SenderBloc &sender);
    QPointer<AreaBloc> m_bloc;
    QPointer<MainBlocsProvider> m_tree;
    RichEditorBloc *m_editor = nullptr;    ///< a child of the page
    RichEditorWrapper *m_pane = nullptr;   ///< a child of the page
    AreaChatDriver &m_driver;
    RichEditingController m_text;
    QPointer<QWidget> m_sendBar;
    QString m_channelId;
    std::optional<int> m_gap;
};

} // namespace zeph
