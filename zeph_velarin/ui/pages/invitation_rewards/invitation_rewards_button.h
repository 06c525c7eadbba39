#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class BoxedIcon;
}

namespace zeph {

/// The app bar's "邀请有礼" button.
class InvitationRewardsButton final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTooltip = QStringLiteral("邀请有礼");
    explicit InvitationRewardsButton(std::function<void()> onTap, QWidget *parent = nullptr);
    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }

private:
    ui::BoxedIcon *m_icon;
};

} // namespace zeph
