#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class ScreenShareBloc;

/// The trial dialog's content, 350 by 130 on a dark panel: "屏幕共享 beta", how many days of Pro
/// sharing the user received (following the holder), and "立即使用", which leads on to the picker.
class ClaimScreenShareMain final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 350;
    static constexpr int kHeight = 130;

    ClaimScreenShareMain(ScreenShareBloc &bloc, std::function<void()> onUse, QWidget *parent = nullptr);
    /// The line as shown: "恭喜你获得了7天屏幕共享Pro版使用时长".
    [[nodiscard]] QString daysLine() const;
    [[nodiscard]] QWidget *useButton() const { return m_use; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<ScreenShareBloc> m_bloc;
    int m_days = 0;
    QWidget *m_use;
};

} // namespace zeph
