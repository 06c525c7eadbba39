#pragma once

#include <QWidget>

#include <functional>

namespace zeph {

class ScreenShareTitleInvite;

/// The picker's title row: "屏幕共享", the beta badge, a question mark whose tip says what to
/// check when sharing does not work, and the invitation link at the right end.
class ScreenShareTitle final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 30;
    static inline const QString kHelpTip = QStringLiteral("屏幕共享如果无效，请确认Wendro运行在X11桌面会话中");

    explicit ScreenShareTitle(std::function<void()> onInvite, QWidget *parent = nullptr);
    [[nodiscard]] ScreenShareTitleInvite *invite() const { return m_invite; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenShareTitleInvite *m_invite;
};

} // namespace zeph
