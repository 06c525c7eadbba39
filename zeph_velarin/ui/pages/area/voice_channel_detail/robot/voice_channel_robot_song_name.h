#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class MarqueeText;
} // namespace ui

namespace zeph {

class VoiceChannelDetailBloc;

/// The channel's song as one scrolling line: "song", or "song - artist" when the artist is
/// known. Follows the voice detail; redraws only when the title changes.
class VoiceChannelRobotSongName final : public QWidget {
    Q_OBJECT
public:
    explicit VoiceChannelRobotSongName(VoiceChannelDetailBloc *detail, QWidget *parent = nullptr);

    [[nodiscard]] static QString titleOf(const QString &song, const QString &artist);
    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] ui::MarqueeText *text() const { return m_text; }

private:
    void follow();

    QPointer<VoiceChannelDetailBloc> m_detail;
    ui::MarqueeText *m_text;
    QString m_title;
};

} // namespace zeph
