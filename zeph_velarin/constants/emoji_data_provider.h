#pragma once

#include "constants/emoji.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

/// Process-wide emoji catalogue, empty until `getEmojis` has loaded it.
class EmojiDataProvider {
public:
    static constexpr auto kDefaultPath = ":/assets/emoji_json/emoji.json";

    [[nodiscard]] static EmojiDataProvider &instance();

    /// Loads the catalogue once (a map from decimal code point to {"chinese", "index"}), sorted
    /// by numeric index; entries with an unusable key are skipped. False when the file cannot be
    /// read or is not a JSON object; the list then stays as it was.
    bool getEmojis(const QString &path = QString::fromLatin1(kDefaultPath));
    [[nodiscard]] const QList<Emoji> &emojis() const { return m_emojis; }
    /// The whole table in index order, loading the application's table first while none is held.
    QCoro::Task<QList<Emoji>> loadEmojis();
    /// The records whose character is one of `characters`, in table order.
    QCoro::Task<QList<Emoji>> getEmojisByChars(QStringList characters);
    /// The emoji whose character equals the text, from the list held now; never loads.
    [[nodiscard]] std::optional<Emoji> emojiOf(const QString &character) const;

    /// Test hook: forget the catalogue.
    void resetForTest();

private:
    EmojiDataProvider() = default;
    QList<Emoji> m_emojis;
    bool m_loaded = false;
};

} // namespace zeph
