#pragma once

#include "data/models/voice_channel_member.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_state.h"
#include "uikit/interaction/interactive_view.h"
#include "ui/pages/area/voice_channel_detail/voice_band_context.h"
#include "ui/widgets/user/user_source.h"

#include <QPointer>
#include <QWidget>

namespace ui {
class FixedText;
}

namespace zeph {

class AnimatedInteractionStickers;
class CardAvatar;
class HeadsetIconWrapper;
class MicrophoneIconWrapper;
class MixerCallExitIcon;
class RecentEmojis;
class SpeakerReminderWrapper;
class StickerCapsule;
class TeamUpTime;
class UserDataStreamBuilder;
class VoiceStickerOverlay;

/// A column of a card's picture part and its 74 px bottom strip with curved bottom corners.
class VoiceChannelDetailCardLayout final : public QWidget {
public:
    VoiceChannelDetailCardLayout(QWidget *top, QWidget *bottom, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// The speech-mode text of the own card: a click switches between free speech and push-to-talk.
class CardMixerModeText final : public ui::InteractiveView {
public:
    explicit CardMixerModeText(MixerContext context, QWidget *parent = nullptr);
    [[nodiscard]] const QString &text() const { return m_text; }
    void setText(const QString &text);
    void press();

protected:
    void tapped(const QPoint &) override { press(); }
    void pointerEntered() override { update(); }
    void pointerExited() override { update(); }
    void paintEvent(QPaintEvent *event) override;

private:
    MixerContext m_context;
    QString m_text;
};

/// The own card's bottom: my name (and the accompaniment button), then the microphone, the
/// speech mode, the headset and the leave icon.
class CardMixer final : public QWidget {
public:
    CardMixer(VoiceBandContextPtr context, QWidget *parent = nullptr);
    void setUser(const QString &name, bool isVip);
    [[nodiscard]] static QString textShow(bool isFreeSpeech, const QString &hotkeyNames);
    [[nodiscard]] QString name() const;
    [[nodiscard]] CardMixerModeText *modeText() const { return m_mode; }
    [[nodiscard]] MicrophoneIconWrapper *microphone() const { return m_microphone; }
    [[nodiscard]] HeadsetIconWrapper *headset() const { return m_headset; }
    [[nodiscard]] MixerCallExitIcon *exit() const { return m_exit; }
    [[nodiscard]] QWidget *accompaniment() const { return m_accompaniment; }

private:
    ui::FixedText *m_name;
    QWidget *m_accompaniment = nullptr;
    MicrophoneIconWrapper *m_microphone;
    CardMixerModeText *m_mode;
    HeadsetIconWrapper *m_headset;
    MixerCallExitIcon *m_exit;
};

/// One member's card: the picture with its corner items, the name with the team-up line (or my
/// controls), the speaking ring and the flying stickers. Empty until the member's record is known.
class VoiceChannelDetailCard final : public QWidget {
    Q_OBJECT
public:
    VoiceChannelDetailCard(VoiceBandContextPtr context, VoiceChannelCardItem card, qreal width,
                           QPointer<VoiceStickerOverlay> overlay, QWidget *parent = nullptr);
    ~VoiceChannelDetailCard() override;

    void setCard(const VoiceChannelCardItem &card);
    void setCardWidth(qreal width);
    void setRecent(const QStringList &ids);
    void setStickers(const QList<ShowCardInteractionSticker> &stickers);
    void placeStickers();

    [[nodiscard]] const VoiceChannelCardItem &card() const { return m_card; }
    [[nodiscard]] bool isSelf() const;
    [[nodiscard]] bool showLeftTopItem() const { return m_card.isScreenShared; }
    [[nodiscard]] bool showRightBottomItem() const { return isSelf() || m_card.isScreenShared; }
    [[nodiscard]] bool loaded() const { return m_layout != nullptr; }
    [[nodiscard]] CardAvatar *avatar() const { return m_avatar; }
    [[nodiscard]] CardMixer *mixer() const { return m_mixer; }
    [[nodiscard]] TeamUpTime *teamUp() const { return m_teamUp; }
    [[nodiscard]] RecentEmojis *recent() const { return m_recent; }
    [[nodiscard]] StickerCapsule *capsule() const { return m_capsule; }
    [[nodiscard]] SpeakerReminderWrapper *ring() const { return m_ring; }
    [[nodiscard]] AnimatedInteractionStickers *stickers() const { return m_stickers; }
    /// What a right click does at `globalPos` (tests call it).
    void openMenu(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showUser(const UserPtr &user);
    void build();

    VoiceBandContextPtr m_context;
    VoiceChannelCardItem m_card;
    qreal m_width;
    UserPtr m_user;
    QStringList m_recentIds;
    UserDataStreamBuilder *m_binder = nullptr;
    VoiceChannelDetailCardLayout *m_layout = nullptr;
    CardAvatar *m_avatar = nullptr;
    CardMixer *m_mixer = nullptr;
    TeamUpTime *m_teamUp = nullptr;
    RecentEmojis *m_recent = nullptr;
    StickerCapsule *m_capsule = nullptr;
    bool m_builtShared = false;
    SpeakerReminderWrapper *m_ring;
    AnimatedInteractionStickers *m_stickers;
};

/// A grid cell: the robot's card for a bot (from the robot card slot; none leaves the cell
/// empty), else the member's card; in a box with 12 px corners.
class VoiceChannelDetailCardWrapper final : public QWidget {
    Q_OBJECT
public:
    VoiceChannelDetailCardWrapper(VoiceBandContextPtr context, VoiceChannelCardItem card, qreal width,
                                  QPointer<VoiceStickerOverlay> overlay, QWidget *parent = nullptr);
    [[nodiscard]] VoiceChannelDetailCard *card() const { return m_card; }
    [[nodiscard]] QWidget *robot() const { return m_robot; }
    void setCard(const VoiceChannelCardItem &card, qreal width);
    [[nodiscard]] const VoiceChannelCardItem &item() const { return m_item; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    VoiceChannelCardItem m_item;
    VoiceChannelDetailCard *m_card = nullptr;
    QWidget *m_robot = nullptr;
};

} // namespace zeph
