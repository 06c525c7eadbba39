#pragma once

#include "data/models/voice_channel_member.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <chrono>

namespace zeph::voice_detail {

/// The band's fixed sizes.
inline constexpr int kBandHeight = 294;
inline constexpr int kGridHeight = 250;
inline constexpr int kCellHeight = 238;
inline constexpr int kGap = 16;
inline constexpr int kGridTop = 6;
inline constexpr int kPictureHeight = 164;
inline constexpr int kStripHeight = 74;
inline constexpr int kStickerWidth = 176;
inline constexpr int kStickerHeight = 164;
inline constexpr int kStickerOverlayHeight = 324;
inline constexpr int kMaxHeaderIcons = 4;
inline constexpr int kRecentShown = 4;

/// Cards per row for a main window `windowWidth` px wide: 3 below 1080 px, one more per 238 px.
[[nodiscard]] int itemCountPerRow(int windowWidth);
/// One card's width in `available` px holding `perRow` cards with 16 px gaps around them.
[[nodiscard]] qreal cardWidth(qreal available, int perRow);

/// The cards of `b` whose uid no card of `a` has, in `b`'s order.
[[nodiscard]] QList<VoiceChannelCardItem> findAddedElements(const QList<VoiceChannelCardItem> &a,
                                                            const QList<VoiceChannelCardItem> &b);

/// How the grid goes from one uid list to the next: the joiners' cells are inserted (in new-list
/// order, at their new index), then the leavers' cells removed at their place in the working order.
struct GridUpdatePlan {
    struct Step {
        QString uid;
        int index = 0;
        friend bool operator==(const Step &, const Step &) = default;
    };
    QList<Step> inserts;
    QList<Step> removes;
    /// The order while the leavers fade out: the new list with each leaver still at its place.
    QStringList during;
};
[[nodiscard]] GridUpdatePlan gridUpdatePlan(const QStringList &oldIds, const QStringList &newIds);

/// The header: at most four icons, a fifth circle "+N" for the rest, and the count line after them.
[[nodiscard]] int shownIconCount(int members);
[[nodiscard]] int circleCount(int members);
[[nodiscard]] int moreNumber(int members);
[[nodiscard]] int titleLeft(int circles);
[[nodiscard]] QString titleText(int members, const QString &channelName);

/// The speech-mode text of the own card: free speech, the push-to-talk keys, or "未设置".
[[nodiscard]] QString speechModeText(bool isFreeSpeech, const QString &hotkeyNames);
/// "你和ta一起开黑了" with whole hours (or minutes) and the unit.
[[nodiscard]] QString teamUpText(std::chrono::seconds duration, bool byMinute);
/// The recent sticker ids shown: all up to four, else the first four.
[[nodiscard]] QStringList recentShown(const QStringList &ids);
/// Where a flying sticker's image goes relative to its card's top-left corner.
[[nodiscard]] QPointF stickerOffset(double x, double y, qreal cardWidth);

/// What the band does when the list of sharing members changes.
enum class ShareChange {
    none,        ///< nothing added or removed, or nothing that concerns the shown page
    showMine,    ///< I started sharing: show my own share
    showCards,   ///< the share shown ended: back to the cards
    leaveFullScreenAndShowCards,
};
struct ShareSituation {
    QString myUid;
    bool iAmSharing = false;
    QString watchedUid;
    bool fullScreen = false;
};
[[nodiscard]] ShareChange screenShareChange(const QList<VoiceChannelCardItem> &oldShared,
                                            const QList<VoiceChannelCardItem> &newShared, const ShareSituation &now);

} // namespace zeph::voice_detail
