#include "logic/cubit/changelog/changelog_cubit.h"

#include "data/data/provider_test_support.h"
#include "service/store/store_service.h"

#include <QDir>
#include <QFile>

using namespace zeph;
using namespace provider_test;
using test_support::runTask;

namespace {

class ChangelogCubitTest : public BareServiceProviderTest {
protected:
    Store &store() { return StoreService::instance().systemStore(); }
    bool due()
    {
        ChangelogCubit cubit(store());
        return runTask(cubit.needShowChangeLogDialog());
    }
};

TEST_F(ChangelogCubitTest, TheDialogIsDueUnlessAnIntegerOfAtLeastTheVersionIsStored)
{
    EXPECT_TRUE(due()) << "absent";
    const std::pair<json_qt::Json, bool> cases[] = {
        {json_qt::Json{{"seenVersion", 10}}, true},
        {json_qt::Json{{"seenVersion", 11}}, false},
        {json_qt::Json{{"seenVersion", 12}}, false},
        {json_qt::Json{{"seenVersion", "11"}}, true},
        {json_qt::Json{{"seenVersion", 11.5}}, true},
        {json_qt::Json{{"other", 11}}, true},
        {json_qt::Json::array({11}), true},
        {json_qt::Json(nullptr), true},
    };
    for (const auto &[document, expected] : cases) {
        store().writeCacheSync(ChangelogCubit::kCacheName, document);
        EXPECT_EQ(due(), expected) << document.dump();
    }
}

TEST_F(ChangelogCubitTest, AnUnreadableFileCountsAsNotSeen)
{
    const QString path = store().documentPath(ChangelogCubit::kCacheName);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"seenVersion\": 1");
    file.close();
    EXPECT_TRUE(due());
}

TEST_F(ChangelogCubitTest, MarkingSeenStoresTheVersionAndTheDialogIsNoLongerDue)
{
    ChangelogCubit cubit(store());
    runTask(cubit.setSeenVersionToFile());
    EXPECT_EQ(store().readCacheSync(ChangelogCubit::kCacheName), (json_qt::Json{{"seenVersion", 11}}));
    EXPECT_FALSE(due());
    // Written through to the file, which a new run reads.
    store().flush();
    StoreService::instance().resetForTest();
    EXPECT_FALSE(due());
}

} // namespace
