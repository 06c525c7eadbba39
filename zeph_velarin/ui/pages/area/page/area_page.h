#pragma once

#include "data/data/session_context.h"
#include "data/models/channel.h"

#include <QPointer>
#include <QHash>
#include <QStackedWidget>
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"

#include <QVariantAnimation>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace zeph {

class AreaBloc;
class AreaJoinChannelCubit;
class ChannelInvitationHolder;
class AreaChatDriver;
class HolderAreaChatDriver;
class MainBlocsProvider;
class SenderBloc;
class ChattingBloc;
class ChannelListWrapper;
class NavBloc;
class RichEditorBloc;
class RichEditorWrapper;
class SendBar;
struct AreaState;

/// The area header: name (or a 180 x 24 loading block), the "more" control, and "ID: " with
/// the code and its copy control (or a 90 x 22 loading block).
class AreaHeader final : public QWidget {
    Q_OBJECT
public:
    AreaHeader(QString code, QString name, QWidget *more = nullptr, QWidget *parent = nullptr);
    [[nodiscard]] QString nameText() const;
    [[nodiscard]] QString codeText() const;
    /// Copies the code with the "已复制" notice ("复制失败" when the clipboard refuses); an
    /// empty code does nothing.
    static void copyCode(const QString &code);
};

/// The placeholder of a channel list that has not arrived: a long block, then 13 short and
/// long blocks.
class LoadingChannelList final : public QWidget {
    Q_OBJECT
public:
    explicit LoadingChannelList(QWidget *parent = nullptr);
};

/// The header above the list of the area in the holder, rebuilt on each of its states, and the
/// list (or its placeholder while the list is empty). A single tap on a channel row selects it.
class AreaBar final : public QWidget {
    Q_OBJECT
public:
    /// `tree`: the main window's holder tree, which the rows' joins and the menus use (null in
    /// previews: then only text rows select).
    explicit AreaBar(AreaBloc &bloc, MainBlocsProvider *tree = nullptr, QWidget *parent = nullptr);
    [[nodiscard]] AreaHeader *header() const { return m_header; }
    [[nodiscard]] ChannelListWrapper *channelList() const;
    [[nodiscard]] bool showsPlaceholder() const;

private:
    void rebuild();
    void addInvitationControls();
    QPointer<AreaBloc> m_bloc;
    QPointer<MainBlocsProvider> m_tree;
    AreaHeader *m_header = nullptr;
    QHash<QString, QPointer<QWidget>> m_invitationControls;
    QStackedWidget *m_switcher;
    QString m_code;
    QString m_name;
    bool m_built = false;
};

/// The chat header: the selected channel's icon and name ("主页" without a channel), its invite
/// control, a divider, then slots for the pinned-list and member buttons.
class AreaChattingListHeader final : public QWidget {
    Q_OBJECT
public:
    /// `bloc`: the shown area, whose details the invite control sends (null: the control does nothing).
    explicit AreaChattingListHeader(std::optional<Channel> channel, AreaBloc *bloc = nullptr, QWidget *parent = nullptr);
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool hasInvitation() const { return m_invite != nullptr; }
    static inline const QString kInviteTooltip = QStringLiteral("邀请其他人");

private:
    QLabel *m_title;
    QWidget *m_invite = nullptr;
};

/// The channel column: keeps the chat pointed at the selected text channel, stores unsent text
/// when the area page is left (not for a channel's settings), passes slow-mode changes on.
class AreaChattingPage final : public QWidget {
    Q_OBJECT
public:
    /// `tree`: the main window's holder tree (focus, onboarding, mentions, menus); null in previews.
    AreaChattingPage(AreaBloc &bloc, AreaChatDriver &driver, NavBloc &nav, ChattingBloc *timeline,
                     MainBlocsProvider *tree = nullptr, QWidget *parent = nullptr);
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
    QWidget *buildSendBar(AreaBloc &bloc, AreaChatDriver &driver, NavBloc &nav, SenderBloc &sender);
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

/// Shakes the send bar (200 ms, amplitude 0.2) once per new non-zero shake stamp.
class ShakeSendBar final : public QWidget {
    Q_OBJECT
public:
    ShakeSendBar(QWidget *sendBar, AreaChatDriver &driver, QWidget *parent = nullptr);
    [[nodiscard]] int shakes() const { return m_shakes; }

private:
    QVariantAnimation m_animation;
    int m_shakes = 0;
};

/// The chat area: header over the channel column, the member panel place at the right (240 px
/// while shown) and the 309 px top inset while the voice detail shows, both animated 300 ms.
class AreaChattingPageWrapper final : public QWidget {
    Q_OBJECT
public:
    AreaChattingPageWrapper(AreaBloc &bloc, QWidget *chatPage, QWidget *parent = nullptr);
    void setVoiceDetailShown(bool shown);
    void setMemberPanelShown(bool shown);
    [[nodiscard]] int topInset() const { return m_top; }
    [[nodiscard]] int memberInset() const { return m_right; }
    [[nodiscard]] AreaChattingListHeader *header() const { return m_header; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void animate(int &value, int target, QVariantAnimation &animation);
    void place();
    QPointer<AreaBloc> m_bloc;
    QWidget *m_column;
    QWidget *m_headerSlot;
    AreaChattingListHeader *m_header = nullptr;
    QWidget *m_page;
    QVariantAnimation m_topAnimation;
    QVariantAnimation m_rightAnimation;
    int m_top = 0;
    int m_right = 0;
};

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

/// A sub-page that is not offered yet: its name, "暂未开放" and the way back to the area's
/// channels (the back button or Escape).
class AreaPageNotYet final : public QWidget {
    Q_OBJECT
public:
    AreaPageNotYet(const QString &title, std::function<void()> back, QWidget *parent = nullptr);
    [[nodiscard]] QString title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_title;
    std::function<void()> m_back;
};

/// The three sub-pages ("/area/detail", "/area/setting", "/area/channel/setting") switched by
/// route without animation; only the shown one is built. The settings pages are slots: an empty
/// one (or one that builds nothing) shows `AreaPageNotYet`, never an empty body.
class AreaDetailPages final : public QStackedWidget {
    Q_OBJECT
public:
    using Build = std::function<QWidget *()>;
    AreaDetailPages(NavBloc &nav, Build detail, Build setting = {}, Build channelSetting = {},
                    QWidget *parent = nullptr);
    /// The first page for a route at creation.
    [[nodiscard]] static int initialPage(const QString &route);
    [[nodiscard]] QWidget *shownContent() const;

private:
    void show(int page);
    [[nodiscard]] QWidget *notYetPage(int page);
    QPointer<NavBloc> m_nav;
    Build m_builds[3];
};

/// Enters the area of each "/area/detail?areaId=…" route (an area different from the shown
/// one): activates its holders in the cache and builds its page with its own chat timeline.
/// The cache owns the holders; nothing is closed here.
class MainAreaBlocProvider final : public QWidget {
    Q_OBJECT
public:
    /// What entering an invited channel needs: the window's invitation holder, the voice join
    /// and how to enter (and join) another area. Any may be missing.
    struct Invitations {
        ChannelInvitationHolder *holder = nullptr;
        AreaJoinChannelCubit *join = nullptr;
        std::function<void(const QString &areaId)> enterArea;
    };

    /// `session`: what each area's chat timeline and composer read and write through.
    MainAreaBlocProvider(SessionContext session, NavBloc &nav, QWidget *parent = nullptr);
    /// `tree`: the main window's holder tree, which the pages use (null: none of its holders).
    MainAreaBlocProvider(SessionContext session, NavBloc &nav, Invitations invitations, MainBlocsProvider *tree = nullptr,
                         QWidget *parent = nullptr);
    /// Enters the area's last text channel and joins its remembered voice channel (forgotten
    /// once tried).
    static QCoro::Task<> enterChannel(std::shared_ptr<AreaBloc> bloc, QPointer<AreaJoinChannelCubit> join);
    [[nodiscard]] QString areaId() const { return m_areaId; }
    [[nodiscard]] AreaDetailPages *pages() const { return m_pages; }
    [[nodiscard]] AreaDetailPage *detailPage() const;
    [[nodiscard]] HolderAreaChatDriver *driver() const;

Q_SIGNALS:
    void areaEntered(const QString &areaId);

private:
    void enter(const QString &areaId);
    void followInvitations();
    SessionContext m_session;
    QPointer<NavBloc> m_nav;
    QPointer<MainBlocsProvider> m_tree;
    Invitations m_invitations;
    QString m_areaId;
    std::shared_ptr<AreaBloc> m_bloc;
    QPointer<QWidget> m_content;
    QPointer<AreaDetailPages> m_pages;
    QPointer<HolderAreaChatDriver> m_driver;
};

/// The main window's area page.
class AreaDetailWrapper final : public QWidget {
    Q_OBJECT
public:
    AreaDetailWrapper(SessionContext session, NavBloc &nav, QWidget *parent = nullptr);
    AreaDetailWrapper(SessionContext session, NavBloc &nav, MainAreaBlocProvider::Invitations invitations,
                      MainBlocsProvider *tree = nullptr,
                      QWidget *parent = nullptr);
    [[nodiscard]] MainAreaBlocProvider *provider() const { return m_provider; }

private:
    MainAreaBlocProvider *m_provider;
};

/// Makes the main window's area page this one.
void installAreaPage();

} // namespace zeph
