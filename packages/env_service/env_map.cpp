#include "env_service/env_map.h"

namespace env_service {

void EnvMap::set(const QString &name, const QString &value)
{
    const auto found = m_index.constFind(name);
    if (found != m_index.constEnd()) {
        m_entries[*found].second = value;
        return;
    }
    m_index.insert(name, m_entries.size());
    m_entries.append({name, value});
}

std::optional<QString> EnvMap::value(const QString &name) const
{
    const auto found = m_index.constFind(name);
    if (found == m_index.constEnd()) {
        return std::nullopt;
    }
    return m_entries[*found].second;
}

} // namespace env_service
