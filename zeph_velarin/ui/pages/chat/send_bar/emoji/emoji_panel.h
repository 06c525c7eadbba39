#pragma once

#include "constants/emoji.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;

namespace zeph {

class EmojiDataProvider;
class EmojisCubit;
class EmojiGrid;

/// The emoji tab (240 px high): "最近使用" with one row of the recent emojis (only when there
/// are some; a click there only picks), then "全部表情" and the scrolling grid of the whole
/// table (a click picks and counts as a use). Ten columns.
class EmojiPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 10;
    static constexpr int kHeight = 240;

    /// Until the cubit has its table (or without a cubit) the panel shows the one `table` has
    /// loaded (none without a table); without a cubit there is no recent row.
    EmojiPanel(EmojisCubit *emojis, EmojiDataProvider *table, std::function<void(const Emoji &)> onEmoji,
               QWidget *parent = nullptr);

    [[nodiscard]] QList<Emoji> recentShown() const;
    [[nodiscard]] int allShown() const;
    /// Picks the emoji at `index` of the whole table, as a click on it does.
    void tapAll(int index);

private:
    void rebuildRecent();

    QPointer<EmojisCubit> m_emojis;
    std::function<void(const Emoji &)> m_onEmoji;
    QLabel *m_recentTitle = nullptr;
    QWidget *m_recentRow = nullptr;
    EmojiGrid *m_grid = nullptr;
    QScrollArea *m_scroll = nullptr;
    QList<Emoji> m_recent;
};

} // namespace zeph
