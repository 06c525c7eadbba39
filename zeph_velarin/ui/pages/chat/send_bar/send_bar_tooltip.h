#pragma once

#include <QWidget>

namespace zeph {

/// The music-bot hint: a small dark box with its one-line text and a close icon.
class SendBarTooltip final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("点播后会自动切换你当前所在语音频道中正在播放的音乐");
    explicit SendBarTooltip(QWidget *parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void closeClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] QRect closeRect() const;
};

} // namespace zeph
