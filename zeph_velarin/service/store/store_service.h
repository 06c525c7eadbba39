#pragma once

#include "service/store/system_store.h"
#include "service/store/user_store.h"

#include <QObject>
#include <QString>

namespace zeph {

/// The two JSON stores and the signed-in uid. Pending write-backs are flushed at exit (which
/// waits for them) and before the user store changes user (which does not).
class StoreService final : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] static StoreService &instance();

    [[nodiscard]] SystemStore &systemStore() { return *m_system; }
    [[nodiscard]] UserStore &userStore() { return *m_user; }
    [[nodiscard]] const QString &uid() const { return m_uid; }

    void login(const QString &uid);
    void logout();
    /// Writes everything still waiting in both stores and returns once it is on disk.
    void flushAll();

    /// Test-only: fresh stores, nobody signed in, nothing pending.
    void resetForTest();

private:
    StoreService();
    SystemStore *m_system = nullptr;
    UserStore *m_user = nullptr;
    QString m_uid;
};

} // namespace zeph
