#include "service/store/store_service.h"

#include "service/store/store_runner.h"

#include <QCoreApplication>

namespace zeph {

StoreService &StoreService::instance()
{
    static StoreService *service = new StoreService();
    return *service;
}

StoreService::StoreService()
{
    resetForTest();
    if (QCoreApplication::instance() != nullptr) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &StoreService::flushAll);
    }
}

void StoreService::login(const QString &uid)
{
    // Documents waiting for the former user go to the former user's folder now.
    m_user->flush();
    m_uid = uid;
}

void StoreService::logout()
{
    m_user->flush();
    m_uid.clear();
}

void StoreService::flushAll()
{
    m_system->flush();
    m_user->flush();
    StoreRunner::waitForWrites();
}

void StoreService::resetForTest()
{
    StoreRunner::waitForWrites(); // a former test's documents land before its folder goes
    delete m_system;
    delete m_user;
    m_uid.clear();
    m_system = new SystemStore(this);
    m_user = new UserStore([this] { return m_uid; }, this);
}

} // namespace zeph
