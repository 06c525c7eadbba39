#pragma once

#include "bloc/cubit.h"
#include "constants/emoji.h"
#include "data/data/session_context.h"
#include "logic/provider/main_holder.h"

#include <QList>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

class MainHolderSlots;

struct EmojisState {
    /// Newest first, at most ten.
    QList<Emoji> recent;
    /// The whole table, in table order.
    QList<Emoji> all;

    [[nodiscard]] QString toString() const;
    /// Only the recent names count: the table never changes once loaded.
    friend bool operator==(const EmojisState &a, const EmojisState &b);
};

/// The emoji table and the user's recently used emojis, which follow the user through the
/// server's roaming list.
class EmojisCubit final : public bloc::Cubit<EmojisState> {
public:
    static constexpr int kRecentLimit = 10;

    /// `emojis`: the table and the look-up of the recent characters.
    explicit EmojisCubit(EmojiDataProvider &emojis, QObject *parent = nullptr);

    /// Loads the table, then the recent list from the server (in table order).
    QCoro::Task<> init();
    /// Moves `emoji` to the front of the recent list (at most ten) and stores the list.
    void use(const Emoji &emoji);
    /// Sends the recent characters to the server; the answer is not used.
    void store();

private:
    QCoro::Task<> storeLatest();
    QCoro::Task<> storeCharacters(QStringList characters);

    EmojiDataProvider &m_emojis;
    std::optional<QStringList> m_pendingStore; ///< the newest list not sent yet
    bool m_storing = false;
};

/// The main window's row for the emojis: owns the one `EmojisCubit` and starts its `init`.
class EmojisHolder final : public MainHolder {
    Q_OBJECT
public:
    EmojisHolder(QObject *parent, EmojiDataProvider &emojis);
    [[nodiscard]] EmojisCubit &cubit() const { return *m_cubit; }
    void start() override;
    void close() override;

private:
    EmojisCubit *m_cubit;
};

/// Installs the holder's factory in the main window's tree, on `session`'s emoji table.
void fillEmojisSlot(MainHolderSlots &holderSlots, const SessionContext &session);

} // namespace zeph
