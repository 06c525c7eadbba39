#include "service/store/user_store.h"

#include "service/path/path_service.h"

namespace zeph {

UserStore::UserStore(std::function<QString()> uid, QObject *parent)
    : Store(parent)
    , m_uid(std::move(uid))
{
}

QString UserStore::base() const
{
    const QString uid = m_uid ? m_uid() : QString();
    // No user: the shared sandbox. A user: the same per-user folder the engine gets.
    return uid.isEmpty() ? PathService().sandboxDirPath() : PathService().userSandboxDirPath(uid);
}

} // namespace zeph
