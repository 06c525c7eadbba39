#pragma once

// The loopback test service with user 10001 signed in and the network dispatcher started, for the
// benchmarks that drive holders and pages over real HTTP.
#include "dispatcher/dispatcher.h"
#include "fake_service/api_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "service/account/auth_data_provider.h"

#include <QEventLoop>

#include <qcoro/qcorotask.h>

#include <string>

namespace bench {

/// Starts the network dispatcher and runs the event loop until it is up; whether it is.
inline bool startDispatcher()
{
    QEventLoop loop;
    bool ready = false;
    auto started = [](QEventLoop *l, bool *done) -> QCoro::Task<> {
        co_await dispatcher::Dispatcher::init();
        *done = true;
        l->quit();
    }(&loop, &ready);
    if (!ready) {
        loop.exec();
    }
    return ready;
}

/// The test service with the routes `install` adds, listening on loopback, with 10001 signed in
/// against it; `listening` says whether loopback could be had.
struct SignedInService {
    using Json = fake_service::Json;

    explicit SignedInService(void (*install)(fake_service::FakeService &))
    {
        install(service);
        service.data()["sessions"]["sig-10001"] = "10001";
        listening = service.listen();
        http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
        zeph::AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
        startDispatcher();
    }
    ~SignedInService()
    {
        zeph::AuthDataProvider::instance().clear();
        dispatcher::Dispatcher::resetForTest();
        http_api::ApiBase::resetForTest();
    }
    SignedInService(const SignedInService &) = delete;
    SignedInService &operator=(const SignedInService &) = delete;

    fake_service::FakeService service;
    bool listening = false;
};

/// The signed-in test service with 10,000 friends of 10001 named `<namePrefix><i>`, every other
/// one online.
struct FriendService : SignedInService {
    explicit FriendService(const std::string &namePrefix = "好友", int firstUid = 200000)
        : SignedInService(fake_service::installContactRoutes)
    {
        Json &data = service.data();
        Json friends = Json::array();
        for (int i = 0; i < 10'000; ++i) {
            const std::string uid = std::to_string(firstUid + i);
            data["users"][uid] = Json{{"uid", uid}, {"name", namePrefix + std::to_string(i)}, {"avatar", ""},
                                      {"online", i % 2 == 0}, {"loginTime", i}};
            friends.push_back(uid);
        }
        data["friends"]["10001"] = friends;
    }
};

} // namespace bench
