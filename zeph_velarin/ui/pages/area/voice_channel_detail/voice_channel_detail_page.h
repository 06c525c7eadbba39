#pragma once

#include "ui/pages/area/voice_channel_detail/voice_band_context.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_state.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class FadeInOut;
class MainBlocsProvider;
class MainWindowNav;
class VoiceChannelDetailContent;
class VoiceChannelDetailHeader;
class VoiceStickerOverlay;

/// The card page: the header, 16 px in, over the grid, with the stickers' layer on top.
class VoiceDetailCardPage final : public QWidget {
public:
    VoiceDetailCardPage(VoiceBandContextPtr context, QWidget *parent = nullptr);
    [[nodiscard]] VoiceChannelDetailHeader *header() const { return m_header; }
    [[nodiscard]] VoiceChannelDetailContent *content() const { return m_content; }
    [[nodiscard]] VoiceStickerOverlay *overlay() const { return m_overlay; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    VoiceBandContextPtr m_context;
    VoiceStickerOverlay *m_overlay;
    VoiceChannelDetailHeader *m_header;
    VoiceChannelDetailContent *m_content;
};

/// The 294 px box of the band: the card page, or the watched screen share (the share player
/// slot, a black box while it is empty), cross-faded over 600 ms.
class VoiceChannelDetailPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCrossFadeMs = 600;
    VoiceChannelDetailPage(VoiceBandContextPtr context, QWidget *parent = nullptr);
    [[nodiscard]] VoiceDetailCardPage *cards() const { return m_cards; }
    [[nodiscard]] FadeInOut *cardsFade() const { return m_cardsFade; }
    [[nodiscard]] FadeInOut *playerFade() const { return m_playerFade; }
    [[nodiscard]] QWidget *player() const { return m_player; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void screenShareUidChanged(const QList<VoiceChannelCardItem> &shared);
    void showPage(bool cards);

    VoiceBandContextPtr m_context;
    VoiceDetailCardPage *m_cards;
    FadeInOut *m_cardsFade;
    QWidget *m_playerBox;
    QWidget *m_player = nullptr;
    FadeInOut *m_playerFade;
    QList<VoiceChannelCardItem> m_shared;
};

/// What the main window shows over an area page: the band, faded in while the voice detail
/// setting is on and a channel is joined, letting every click through while hidden and below
/// itself always.
class VoiceChannelDetailBand final : public QWidget {
    Q_OBJECT
public:
    /// How far down the band takes the pointer: the chat beneath starts there.
    static constexpr int kPointerHeight = 309;
    VoiceChannelDetailBand(VoiceBandContextPtr context, MainWindowNav *nav, QWidget *parent = nullptr);
    [[nodiscard]] FadeInOut *fade() const { return m_fade; }
    /// The page while it is built (not in the floating window mode).
    [[nodiscard]] VoiceChannelDetailPage *page() const;
    [[nodiscard]] const VoiceBandContextPtr &context() const { return m_context; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void follow(bool shown);
    void applyPointer();

    VoiceBandContextPtr m_context;
    FadeInOut *m_fade;
    QWidget *m_switcher;
};

/// The band's context from the main window's holder tree and the parts start-up handed the window
/// (the context keeps copies of what it takes from `parts`); null members stay null. The cards
/// show people and pictures from `users` and `images`.
[[nodiscard]] VoiceBandContextPtr voiceBandContextOf(MainBlocsProvider &provider, const VoiceBandParts &parts, UserSource &users,
                                                     ImageSource &images);

/// The band for the main window's voice detail slot; null while the tree has no voice detail.
[[nodiscard]] QWidget *buildVoiceChannelDetail(MainBlocsProvider &provider, MainWindowNav *nav, const VoiceBandParts &parts,
                                               UserSource &users, ImageSource &images);

} // namespace zeph
