#include "data/data/chat/last_edit_data_provider.h"

namespace zeph {

namespace {
QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
} // namespace

QString LastEditData::toString() const
{
    return QStringLiteral("LastEditData(lastText: ") + lastText + QStringLiteral(", importantMessagesEnabled: ")
         + flag(importantMessagesEnabled) + QStringLiteral(", officialMessagesEnabled: ") + flag(officialMessagesEnabled)
         + QLatin1Char(')');
}

QString LastEditDataProvider::chatKey(const QString &areaId, const QString &chatId)
{
    return areaId + QLatin1Char(',') + chatId;
}

LastEditDataProvider &LastEditDataProvider::instance()
{
    static LastEditDataProvider provider;
    return provider;
}

void LastEditDataProvider::setCache(const QString &areaId, const QString &chatId, const LastEditData &draft)
{
    m_drafts.insert(chatKey(areaId, chatId), draft);
}

std::optional<LastEditData> LastEditDataProvider::getCache(const QString &areaId, const QString &chatId) const
{
    const auto it = m_drafts.constFind(chatKey(areaId, chatId));
    if (it == m_drafts.cend()) {
        return std::nullopt;
    }
    return *it;
}

void LastEditDataProvider::clear() { m_drafts.clear(); }

LastSendTimestampDataProvider &LastSendTimestampDataProvider::instance()
{
    static LastSendTimestampDataProvider provider;
    return provider;
}

void LastSendTimestampDataProvider::setCache(const QString &areaId, const QString &chatId, qint64 milliseconds)
{
    m_times.insert(LastEditDataProvider::chatKey(areaId, chatId), milliseconds);
}

qint64 LastSendTimestampDataProvider::getCache(const QString &areaId, const QString &chatId) const
{
    return m_times.value(LastEditDataProvider::chatKey(areaId, chatId), 0);
}

void LastSendTimestampDataProvider::clear() { m_times.clear(); }

} // namespace zeph
