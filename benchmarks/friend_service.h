#pragma once

// The loopback test service with 10,000 friends of 10001 for the friend-list benchmarks.
#include "dispatcher/dispatcher.h"
#include "fake_service/api_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "service/account/auth_data_provider.h"

#include <QEventLoop>

#include <qcoro/qcorotask.h>

namespace zeph::bench_friends {

/// The test service with 10,000 friends of 10001 (every other one online), user 10001 signed in.
struct FriendService {
    FriendService()
    {
        fake_service::installContactRoutes(service);
        Json &data = service.data();
        Json friends = Json::array();
        for (int i = 0; i < 10'000; ++i) {
            const std::string uid = std::to_string(200000 + i);
            data["users"][uid] = Json{{"uid", uid}, {"name", "好友" + std::to_string(i)}, {"avatar", ""},
                                      {"online", i % 2 == 0}, {"loginTime", i}};
            friends.push_back(uid);
        }
        data["friends"]["10001"] = friends;
        data["sessions"]["sig-10001"] = "10001";
        listening = service.listen();
        http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
        QEventLoop loop;
        bool ready = false;
        auto init = [](QEventLoop *l, bool *done) -> QCoro::Task<> {
            co_await dispatcher::Dispatcher::init();
            *done = true;
            l->quit();
        }(&loop, &ready);
        if (!ready) {
            loop.exec();
        }
    }
    ~FriendService()
    {
        AuthDataProvider::instance().clear();
        dispatcher::Dispatcher::resetForTest();
        http_api::ApiBase::resetForTest();
    }
    using Json = fake_service::Json;
    fake_service::FakeService service;
    bool listening = false;
};

} // namespace zeph::bench_friends
