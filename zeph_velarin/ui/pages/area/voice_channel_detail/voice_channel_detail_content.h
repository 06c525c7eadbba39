#pragma once

#include "ui/pages/area/voice_channel_detail/interaction_stickers.h"
#include "ui/pages/area/voice_channel_detail/voice_band_context.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_state.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QScrollArea;

namespace zeph {

class VoiceChannelDetailCardWrapper;

/// The grid of member cards: 3 columns below a 1080 px main window and one more per 238 px,
/// 238 px cells with 16 px gaps in a 250 px scrolling box. Cells are kept by uid and made only
/// for the rows in view, so a change in a large room costs what the changed and the visible
/// cards cost; joiners fade in and leavers fade out over 300 ms.
class VoiceChannelDetailContent final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAnimationMs = 300;

    VoiceChannelDetailContent(VoiceBandContextPtr context, QPointer<VoiceStickerOverlay> overlay,
                              QWidget *parent = nullptr);
    ~VoiceChannelDetailContent() override;

    /// A new card list for `channelId`, `available` px wide (the grid's own width when 0).
    void setCards(const QList<VoiceChannelCardItem> &cards, const QString &channelId);

    [[nodiscard]] int itemCountPerRow() const;
    [[nodiscard]] qreal cardWidth() const;
    [[nodiscard]] const QStringList &ids() const { return m_ids; }
    /// The cell of `uid` while it is in view (null otherwise).
    [[nodiscard]] VoiceChannelDetailCardWrapper *cell(const QString &uid) const { return m_cells.value(uid); }
    [[nodiscard]] qsizetype cellCount() const { return m_cells.size(); }
    [[nodiscard]] qsizetype leavingCount() const { return m_leaving.size(); }
    [[nodiscard]] QRect cellRect(int index) const;
    [[nodiscard]] QScrollArea *scroller() const { return m_scroll; }
    /// Ends running insert and remove animations at once (tests, sheets).
    void finishAnimations();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Leaving {
        QPointer<VoiceChannelDetailCardWrapper> cell;
        QString uid;
    };
    void follow(const VoiceChannelDetailState &state);
    void relayout();
    void materialize();
    void followPointer();
    void fade(QWidget *cell, bool in);
    void removeLeaving(QWidget *cell);
    [[nodiscard]] VoiceChannelDetailCardWrapper *makeCell(const VoiceChannelCardItem &card);

    VoiceBandContextPtr m_context;
    QPointer<VoiceStickerOverlay> m_overlay;
    QScrollArea *m_scroll;
    QWidget *m_canvas;
    QString m_channelId;
    QList<VoiceChannelCardItem> m_cards;
    QStringList m_ids;
    QHash<QString, int> m_index;
    /// While leavers fade: the order the cells stand in (the new list with the leavers kept).
    QStringList m_during;
    QHash<QString, int> m_duringIndex;
    QHash<QString, VoiceChannelDetailCardWrapper *> m_cells;
    QList<Leaving> m_leaving;
    QHash<QString, QStringList> m_recent;
    QList<PersonAndInteractionSticker> m_recentSource;
    QHash<QString, QList<ShowCardInteractionSticker>> m_flying;
    int m_perRow = 3;
    qreal m_width = 0;
};

} // namespace zeph
