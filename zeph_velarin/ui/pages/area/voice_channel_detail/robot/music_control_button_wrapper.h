#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class BoxedIcon;
} // namespace ui

namespace zeph {

class VoiceChannelDetailBloc;

/// The channel song's play/pause button: "继续播放" while paused, "暂停播放" while playing. A tap
/// asks the voice detail for the other state; the icon changes only when the detail reports it.
class MusicControlButtonWrapper final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIconSize = 20;
    static inline const QString kPlayTooltip = QStringLiteral("继续播放");
    static inline const QString kPauseTooltip = QStringLiteral("暂停播放");

    explicit MusicControlButtonWrapper(VoiceChannelDetailBloc *detail, QWidget *parent = nullptr);

    [[nodiscard]] bool paused() const { return m_paused; }
    [[nodiscard]] ui::BoxedIcon *button() const { return m_button; }
    /// What a tap does now (a tap on the button calls it).
    void tap();

private:
    void follow();

    QPointer<VoiceChannelDetailBloc> m_detail;
    ui::BoxedIcon *m_button = nullptr;
    bool m_paused = true;
};

} // namespace zeph
