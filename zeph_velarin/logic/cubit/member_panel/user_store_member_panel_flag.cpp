#include "logic/cubit/member_panel/user_store_member_panel_flag.h"

#include "data/data/account/settings_provider.h"
#include "service/store/store.h"

namespace zeph {

UserStoreMemberPanelFlag::UserStoreMemberPanelFlag(Store &store, std::function<QString()> uid,
                                                   SettingsProvider &settings, QObject *parent)
    : MemberPanelFlag(parent)
    , m_store(store)
    , m_uid(std::move(uid))
    , m_settings(settings)
{
}

void UserStoreMemberPanelFlag::load() const
{
    const QString uid = m_uid ? m_uid() : QString();
    if (m_loadedFor == uid) {
        return;
    }
    m_loadedFor = uid;
    const std::optional<json_qt::Json> document = m_store.readCacheSync(kDocument);
    // Shown when never set, or when the document is not what this flag writes.
    m_shown = !(document && document->is_object() && document->contains("shown") && (*document)["shown"].is_boolean()
                && !(*document)["shown"].get<bool>());
    m_settings.setMemberPanelShown(m_shown);
}

bool UserStoreMemberPanelFlag::shown() const
{
    load();
    return m_shown;
}

void UserStoreMemberPanelFlag::setShown(bool shown)
{
    load();
    if (shown == m_shown) {
        return;
    }
    m_shown = shown;
    m_store.writeCacheSync(kDocument, json_qt::Json{{"shown", shown}});
    m_settings.setMemberPanelShown(shown);
    Q_EMIT shownChanged(shown);
}

} // namespace zeph
