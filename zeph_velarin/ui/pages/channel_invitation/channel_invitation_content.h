#pragma once

#include "data/data/area/invitation_channel_provider.h"

#include <QWidget>

namespace zeph {

class ImageSource;

/// The invited channel and, for a valid invitation, its area.
class ChannelInvitationContent final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kExpiredText = QStringLiteral("邀请已失效");
    /// `images`: where the area's picture comes from.
    ChannelInvitationContent(const ChannelInvitationDetailModel &detail, ImageSource &images, QWidget *parent = nullptr);
    /// The channel box's icon; "" for a valid invitation of an unknown channel type.
    [[nodiscard]] static QString getTitleIconPath(const ChannelInvitationDetailModel &detail);
};

} // namespace zeph
