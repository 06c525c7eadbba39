#include "constants/emoji_data_provider.h"

#include "json_qt/json_qt.h"

#include <QFile>

#include <algorithm>

namespace zeph {

EmojiDataProvider &EmojiDataProvider::instance()
{
    static EmojiDataProvider provider;
    return provider;
}

bool EmojiDataProvider::getEmojis(const QString &path)
{
    if (m_loaded)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const auto document = json_qt::parse(file.readAll());
    if (!document || !document->is_object())
        return false;
    struct Entry {
        qint64 order;
        Emoji emoji;
    };
    QList<Entry> entries;
    for (auto it = document->begin(); it != document->end(); ++it) {
        bool ok = false;
        const uint codePoint = QString::fromStdString(it.key()).toUInt(&ok);
        if (!ok || codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            continue;
        const char32_t character = codePoint;
        Emoji emoji{json_qt::textOr(it.value(), "chinese"), QString::fromUcs4(&character, 1), {}};
        qint64 order = 0;
        const auto &index = it.value().is_object() ? it.value().value("index", json_qt::Json()) : json_qt::Json();
        if (index.is_number_integer()) {
            order = index.get<qint64>();
            emoji.index = QString::number(order);
        } else if (index.is_string()) {
            emoji.index = QString::fromStdString(index.get<std::string>());
            order = emoji.index.toLongLong();
        }
        entries.append(Entry{order, emoji});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.order < b.order; });
    m_emojis.clear();
    for (const auto &entry : entries)
        m_emojis.append(entry.emoji);
    // A table without rows is tried again on the next call.
    m_loaded = !m_emojis.isEmpty();
    return true;
}

QCoro::Task<QList<Emoji>> EmojiDataProvider::loadEmojis()
{
    if (m_emojis.isEmpty()) {
        getEmojis();
    }
    co_return QList<Emoji>(m_emojis); // a copy: the task would move from an lvalue
}

QCoro::Task<QList<Emoji>> EmojiDataProvider::getEmojisByChars(QStringList characters)
{
    auto load = loadEmojis();
    const QList<Emoji> all = co_await std::move(load);
    QList<Emoji> found;
    for (const Emoji &emoji : all) {
        if (characters.contains(emoji.character)) {
            found.append(emoji);
        }
    }
    co_return found;
}

std::optional<Emoji> EmojiDataProvider::emojiOf(const QString &character) const
{
    for (const auto &emoji : m_emojis) {
        if (emoji.character == character)
            return emoji;
    }
    return std::nullopt;
}

void EmojiDataProvider::resetForTest()
{
    m_emojis.clear();
    m_loaded = false;
}

} // namespace zeph
