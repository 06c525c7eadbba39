#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class BoxedIcon;
} // namespace ui

namespace zeph {

/// The invite control of a channel row: "邀请其他人".
class ChannelInvitationBadge final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTooltip = QStringLiteral("邀请其他人");
    explicit ChannelInvitationBadge(std::function<void()> onTap, QWidget *parent = nullptr);
    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }

private:
    ui::BoxedIcon *m_icon = nullptr;
};

} // namespace zeph
