#pragma once

#include "data/models/voice_channel_member.h"
#include "ui/pages/area/voice_channel_detail/voice_band_context.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QPropertyAnimation;

namespace ui {
class FixedText;
}

namespace zeph {

class AvatarFlowIcon;
class VoiceHeaderChannelInvitation;

/// The count line over the header's icons: "共N位用户在语音频道 「name」开黑中", sliding along
/// as the number of circles changes.
class AnimatedTitle final : public QWidget {
public:
    static constexpr int kSlideMs = 350;
    explicit AnimatedTitle(QWidget *parent = nullptr);
    void setValues(int circles, int members, const QString &channelName);
    [[nodiscard]] QString text() const;
    /// Where the line is heading (its left edge once the slide ends).
    [[nodiscard]] int targetLeft() const { return m_left; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ui::FixedText *m_text;
    QPropertyAnimation *m_slide;
    int m_left = -1;
};

/// The header's overlapping member icons: at most four, then a "+N" circle for the rest; an icon
/// that comes widens and fades in, one that goes narrows and fades out.
class AvatarFlow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIcon = 34;
    static constexpr int kAnimationMs = 350;
    AvatarFlow(VoiceBandContextPtr context, QWidget *parent = nullptr);
    void setMembers(const QList<VoiceChannelMember> &members, const QString &channelName);
    [[nodiscard]] QStringList shownUids() const;
    [[nodiscard]] bool showsMore() const;
    [[nodiscard]] QString moreText() const;
    [[nodiscard]] AnimatedTitle *title() const { return m_title; }
    /// Puts every circle at its place: each 24 px after the one before, less while it comes or goes.
    void place();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initList(const QList<VoiceChannelMember> &shown);
    VoiceBandContextPtr m_context;
    /// In row order, leaving icons included until their animation ends.
    QList<AvatarFlowIcon *> m_icons;
    QList<VoiceChannelMember> m_shown;
    QWidget *m_more;
    AnimatedTitle *m_title;
};

/// The band's header: the icons with the count line, the channel invitation and 14 px of space.
class VoiceChannelDetailHeader final : public QWidget {
    Q_OBJECT
public:
    VoiceChannelDetailHeader(VoiceBandContextPtr context, QWidget *parent = nullptr);
    [[nodiscard]] AvatarFlow *flow() const { return m_flow; }
    [[nodiscard]] VoiceHeaderChannelInvitation *invitation() const { return m_invitation; }

private:
    void follow();
    VoiceBandContextPtr m_context;
    AvatarFlow *m_flow;
    VoiceHeaderChannelInvitation *m_invitation = nullptr;
};

} // namespace zeph
