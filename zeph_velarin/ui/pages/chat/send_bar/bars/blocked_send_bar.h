#pragma once

#include "ui/pages/chat/send_bar/bars/disabled_send_bar.h"

#include <QString>

namespace zeph {

/// What the blocked-partner bar asks of the friends feature.
class ContactBlockList {
public:
    virtual ~ContactBlockList() = default;
    /// Takes `uid` off the user's block list.
    virtual void removeFromBlockList(const QString &uid) = 0;
};

/// The notice of a direct chat whose partner the user blocked, with "移出黑名单" at the right.
class BlockedSendBar final : public DisabledSendBar {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("不能向黑名单用户发送消息");
    static inline const QString kAction = QStringLiteral("移出黑名单");

    /// `contacts` is not owned and must outlive the bar.
    BlockedSendBar(ContactBlockList *contacts, QString partnerUid, QWidget *parent = nullptr);

    /// The action's box (142 px wide).
    [[nodiscard]] QWidget *actionBox() const { return trailing(); }
};

} // namespace zeph
