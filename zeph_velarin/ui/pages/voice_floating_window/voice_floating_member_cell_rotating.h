#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <chrono>

class QVariantAnimation;

namespace zeph {

/// Shows an avatar; for the music robot it turns it about its centre, one turn per period,
/// while the channel's music plays, and stops where it is when the music stops. The animation
/// exists only once the cell has shown a robot.
class VoiceFloatingMemberCellRotating final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTurn{4000};

    VoiceFloatingMemberCellRotating(QWidget *avatar, bool isRobot, bool musicIsPlaying, QWidget *parent = nullptr);
    ~VoiceFloatingMemberCellRotating() override;

    void setRobot(bool isRobot);
    void setMusicIsPlaying(bool playing);

    [[nodiscard]] bool isTurning() const;
    [[nodiscard]] bool hasAnimation() const { return m_animation != nullptr; }
    /// Degrees turned, 0 up to 360.
    [[nodiscard]] qreal angle() const { return m_angle; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void apply();

    QPointer<QWidget> m_avatar;
    bool m_robot;
    bool m_playing;
    qreal m_angle = 0;
    QVariantAnimation *m_animation = nullptr;
};

} // namespace zeph
