#pragma once

#include <QWidget>

namespace zeph {

/// "你收到了一个域邀请".
class ChannelInvitationTitle final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("你收到了一个域邀请");
    explicit ChannelInvitationTitle(QWidget *parent = nullptr);
};

} // namespace zeph
