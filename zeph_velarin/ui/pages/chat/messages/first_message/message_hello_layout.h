#pragma once

#include "data/models/message.h"
#include "ui/pages/chat/messages/first_message/message_hello_card.h"
#include "ui/pages/chat/messages/first_message/message_hello_services.h"

#include <QWidget>

namespace zeph {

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

} // namespace zeph
