#pragma once

#include "bloc/state_holder.h"
#include "data/models/message.h"
#include "logic/bloc/area/area_state.h"
#include "ui/boxed_rows/boxed_text.h"

#include <QPointer>
#include <QWidget>

#include <functional>


namespace zeph {

class ChannelInvitationBloc;
class ChattingBloc;
class NavBloc;
class SenderBloc;

/// Where the home page's create-channel and invite-others dialogs open from. Both stay inert
/// until the home page fills them.
struct AreaGridListBasic {
    /// Opens the create-channel dialog under the area's first channel group.
    static std::function<void(const QString &areaId, const QString &groupId)> &showCreateChannelDialog();
    /// Opens the invitation dialog of the area: its details, and a target of no channel with the
    /// area id as extra.
    static std::function<void(const AreaDetail &area, const QString &channelName, const QString &channelId,
                              const QString &extra)> &showInvitation();
};

/// What the welcome block reads and drives. `resolve` finds them for a row of the timeline;
/// any of them may be missing, and then what needs it stays inert.
struct MessageHelloServices {
    QPointer<bloc::StateHolder<AreaState>> area;
    QPointer<ChattingBloc> timeline;
    QPointer<NavBloc> nav;
    /// The send state's chat-bot time (milliseconds since the epoch), and the switch of the
    /// composer to chat-bot mode (false when there is no composer to switch).
    std::function<qint64()> chatBotAvailableAt;
    std::function<bool()> enterChatBotMode;
    /// The application's invitation holder, looked up on first use.
    std::function<ChannelInvitationBloc *()> invitations;
    /// Milliseconds since the epoch.
    std::function<qint64()> nowMs;

    [[nodiscard]] static MessageHelloServices resolve(const QWidget *view, const Message &marker);
    /// The send state of the chat view `view` lies in; when this function is not set, the nearest
    /// one a widget enclosing `view` owns (the area page keeps it beside its timeline).
    static std::function<SenderBloc *(const QWidget *view)> &senderLookup();
};

/// One card: icon, title, subtitle and a button running its action (none: the button does
/// nothing). Lit while the pointer is over it.
class MessageHelloCard final : public QWidget {
    Q_OBJECT
public:
    MessageHelloCard(MessageHelloCardType type, QString title, QString subtitle, QString buttonText,
                     std::function<void()> action, QWidget *parent = nullptr);
    void setAction(std::function<void()> action);
    [[nodiscard]] ui::BoxedText *button() const { return m_button; }
    [[nodiscard]] bool hovering() const { return m_hovering; }
    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] static QString iconOf(MessageHelloCardType type);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_title;
    QString m_buttonText;
    ui::BoxedTextProps m_buttonProps;
    ui::BoxedText *m_button;
    bool m_hovering = false;
};

/// The three cards under the title, with a thin border below once the timeline holds two
/// messages besides the marker that are not recalled.
class MessageHelloLayout final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 489;
    /// What "开始创建" says while no create-channel dialog is installed.
    static inline const QString kCreateChannelWaiting = QStringLiteral("创建频道暂未开放");
    /// What "创建邀请" says while no invitation dialog is installed.
    static inline const QString kInviteWaiting = QStringLiteral("邀请其他人暂未开放");
    MessageHelloLayout(MessageHelloServices services, const Message &marker, QWidget *parent = nullptr);
    [[nodiscard]] bool showsBorder() const { return m_border; }
    [[nodiscard]] MessageHelloCard *card(MessageHelloCardType type) const;
    /// Whether `messages` hold at least two messages other than the marker that are not recalled.
    [[nodiscard]] static bool borderFor(const QList<Message> &messages);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void createTapped();
    void inviteTapped();
    void chatBotTapped();
    MessageHelloServices m_services;
    QString m_areaId;
    MessageHelloCard *m_cards[3] = {};
    bool m_border = false;
    bool m_tokenAsked = false;
};

/// The welcome block with its 28 px below.
class MessageHomeHello final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSpaceBelow = 28;
    MessageHomeHello(MessageHelloServices services, const Message &marker, QWidget *parent = nullptr);
    [[nodiscard]] MessageHelloLayout *layoutView() const { return m_layout; }

private:
    MessageHelloLayout *m_layout;
};

/// The row of the marker before a channel's oldest message: the welcome block in the area's
/// home-page channel, nothing (0 px) elsewhere and in direct chats.
class FirstMessageRow final : public QWidget {
    Q_OBJECT
public:
    FirstMessageRow(MessageHelloServices services, const Message &marker, QWidget *parent = nullptr);
    [[nodiscard]] static int heightFor(const Message &marker, const MessageHelloServices &services);
    [[nodiscard]] MessageHomeHello *hello() const { return m_hello; }

private:
    MessageHomeHello *m_hello = nullptr;
};

} // namespace zeph
