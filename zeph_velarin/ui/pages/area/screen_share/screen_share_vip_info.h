#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class ScreenShareBloc;
class ScreenShareVipButton;

/// The picker's plan strip: free or Pro, how long Pro lasts, and the upgrade button. Redrawn on
/// every share state (a Pro end that passes shows at the next one; there is no timer). The
/// upgrade closes the share dialogs, then opens the plan purchase (`upgrade`).
class ScreenShareVipInfo final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 50;

    ScreenShareVipInfo(ScreenShareBloc &bloc, std::function<void()> upgrade, QWidget *parent = nullptr);
    [[nodiscard]] bool shownPro() const { return m_pro; }
    [[nodiscard]] ScreenShareVipButton *button() const { return m_button; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void place();

    QPointer<ScreenShareBloc> m_bloc;
    std::function<void()> m_upgrade;
    ScreenShareVipButton *m_button;
    bool m_pro = false;
    QString m_validity;
};

} // namespace zeph
