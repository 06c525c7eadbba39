#pragma once

#include "data/data/voice/interaction_sticker_records.h"
#include "uikit/interaction/interactive_view.h"
#include "ui/pages/area/voice_channel_detail/voice_band_context.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>

namespace ui {
class BoxedIcon;
class FixedText;
} // namespace ui

namespace zeph {

class CacheImage;
class InteractionStickerPresenter;
class SpeakerIconWrapper;

enum class ScreenShareActionType { screenShareActionButton, screenShareWatchButton };

/// The pill over a card's picture: "屏幕共享" to start the own share, "观看屏幕共享" to watch.
class ScreenShareButton final : public ui::InteractiveView {
public:
    ScreenShareButton(std::function<void()> onTap, ScreenShareActionType kind, QWidget *parent = nullptr);
    [[nodiscard]] ScreenShareActionType kind() const { return m_kind; }
    [[nodiscard]] QString text() const;
    [[nodiscard]] QSize sizeHint() const override;
    void press() { if (m_onTap) m_onTap(); }

protected:
    void tapped(const QPoint &) override { press(); }
    void pointerEntered() override { update(); }
    void pointerExited() override { update(); }
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_onTap;
    ScreenShareActionType m_kind;
};

/// The share layer over a card's picture: while the member shares, the shading, the "Live" badge,
/// the watch button while hovered and, on the own card, the stop icon; on the own card while not
/// sharing, the start button.
class VoiceChannelCardShareLayer final : public QWidget {
    Q_OBJECT
public:
    VoiceChannelCardShareLayer(VoiceBandContextPtr context, bool sharing, QString uid, QWidget *parent = nullptr);
    void setSharing(bool sharing);
    [[nodiscard]] bool sharing() const { return m_sharing; }
    [[nodiscard]] bool isSelf() const;
    [[nodiscard]] ScreenShareButton *watchButton() const { return m_watch; }
    [[nodiscard]] ScreenShareButton *startButton() const { return m_start; }
    [[nodiscard]] ui::BoxedIcon *stopIcon() const { return m_stop; }
    [[nodiscard]] bool hovered() const { return m_hovered; }
    /// What hovering does (tests drive it without a pointer).
    void setHovered(bool hovered);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void apply();
    void watch();
    void start();
    void stop();

    VoiceBandContextPtr m_context;
    QString m_uid;
    bool m_sharing;
    bool m_hovered = false;
    ScreenShareButton *m_watch;
    ScreenShareButton *m_start;
    ui::BoxedIcon *m_stop;
};

/// The picture area of a card: the avatar filling the card's width, the share layer and the two
/// corner items the card passes (either may be null).
class CardAvatar final : public QWidget {
public:
    CardAvatar(VoiceBandContextPtr context, QString uid, QWidget *topLeft, QWidget *bottomRight,
               QWidget *parent = nullptr);
    void setUser(const QString &avatar, bool isVip);
    void setSharing(bool sharing);
    [[nodiscard]] CacheImage *picture() const { return m_picture; }
    [[nodiscard]] VoiceChannelCardShareLayer *shareLayer() const { return m_share; }
    [[nodiscard]] QWidget *topLeft() const { return m_topLeft; }
    [[nodiscard]] QWidget *bottomRight() const { return m_bottomRight; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    CacheImage *m_picture;
    VoiceChannelCardShareLayer *m_share = nullptr;
    QPointer<QWidget> m_topLeft;
    QPointer<QWidget> m_bottomRight;
    QString m_avatar;
    bool m_vip = false;
};

/// The round "互动" button of another member's card: opens the sticker panel for that member,
/// one at a time.
class StickerCapsule final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kSize = 32;
    StickerCapsule(VoiceBandContextPtr context, QString uid, QWidget *parent = nullptr);
    ~StickerCapsule() override;
    [[nodiscard]] QSize sizeHint() const override { return {kSize, kSize}; }
    [[nodiscard]] InteractionStickerPresenter *presenter() const { return m_presenter; }
    /// A tap at `windowPos` (tests).
    void open(QPointF windowPos);

protected:
    void tapped(const QPoint &position) override;
    void pointerEntered() override { update(); }
    void pointerExited() override { update(); }
    void paintEvent(QPaintEvent *event) override;

private:
    VoiceBandContextPtr m_context;
    QString m_uid;
    InteractionStickerPresenter *m_presenter;
};

/// The recently received stickers of a member: at most four still pictures in a dark pill.
class RecentEmojis final : public QWidget {
public:
    static constexpr int kIcon = 20;
    explicit RecentEmojis(QWidget *parent = nullptr);
    void setIds(const QStringList &ids, const QList<CardInteractionSticker> &catalogue);
    [[nodiscard]] const QStringList &shownIds() const { return m_ids; }
    /// Whether the picture of shown position `i` is known (false: an empty space).
    [[nodiscard]] bool hasPicture(int i) const { return i < m_pictures.size() && !m_pictures[i].isNull(); }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_ids;
    QList<QPixmap> m_pictures;
};

/// Another member's name and team-up line, with their speaker icon.
class TeamUpTime final : public QWidget {
public:
    TeamUpTime(VoiceBandContextPtr context, QString uid, QWidget *parent = nullptr);
    void setUser(const QString &name, bool isVip);
    void setDuration(std::chrono::seconds duration);
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString line() const;
    [[nodiscard]] SpeakerIconWrapper *speaker() const { return m_speaker; }

private:
    ui::FixedText *m_name;
    ui::FixedText *m_line;
    SpeakerIconWrapper *m_speaker;
};

} // namespace zeph
