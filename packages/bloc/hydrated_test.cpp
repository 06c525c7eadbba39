#include "bloc/cubit.h"
#include "bloc/hydrated.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

struct Preferences {
    bool minimizeToTray = false;
    QString nickname;
    friend bool operator==(const Preferences &, const Preferences &) = default;
};

class PreferencesCubit final : public bloc::Hydrated<bloc::Cubit<Preferences>> {
public:
    explicit PreferencesCubit(QString uid)
        : Hydrated(Preferences{})
        , m_uid(std::move(uid))
    {
        hydrate();
    }
    void setNickname(const QString &name)
    {
        Preferences next = state();
        next.nickname = name;
        emitState(next);
    }
    QStringList errors;

protected:
    std::optional<Json> toJson(const Preferences &state) const override
    {
        return Json{{"minimizeToTray", state.minimizeToTray}, {"nickname", state.nickname.toStdString()}};
    }
    std::optional<Preferences> fromJson(const Json &json) const override
    {
        if (!json.is_object() || !json.contains("nickname")) {
            return std::nullopt;
        }
        return Preferences{json.value("minimizeToTray", false), QString::fromStdString(json.value("nickname", std::string()))};
    }
    QString storageId() const override { return m_uid; }
    void onError(std::exception_ptr error) override { errors.append(bloc::errorText(error)); }

private:
    QString m_uid;
};

class HydratedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        bloc::Storage::install(bloc::Storage::open(dir.path()));
    }
    void TearDown() override { bloc::Storage::install(nullptr); }
    void reopen()
    {
        bloc::Storage::install(nullptr);
        bloc::Storage::install(bloc::Storage::open(dir.path()));
    }
    QTemporaryDir dir;
};

TEST_F(HydratedTest, StateSurvivesCloseAndReopenOfTheStorePerId)
{
    {
        PreferencesCubit alice(QStringLiteral("1001"));
        PreferencesCubit bob(QStringLiteral("1002"));
        alice.setNickname(QStringLiteral("爱丽丝"));
        bob.setNickname(QStringLiteral("bob"));
        EXPECT_EQ(alice.storageKey(), QStringLiteral("PreferencesCubit1001"));
    }
    reopen();
    PreferencesCubit alice(QStringLiteral("1001"));
    PreferencesCubit bob(QStringLiteral("1002"));
    PreferencesCubit carol(QStringLiteral("1003"));
    EXPECT_EQ(alice.state().nickname, QStringLiteral("爱丽丝"));
    EXPECT_EQ(bob.state().nickname, QStringLiteral("bob"));
    EXPECT_EQ(carol.state(), Preferences{});
    EXPECT_TRUE(alice.errors.isEmpty());
    // Restoring writes the current state back at once.
    EXPECT_TRUE(bloc::Storage::installed()->read(QStringLiteral("PreferencesCubit1003")).has_value());
}

TEST_F(HydratedTest, UndecodableOrCorruptDocumentsAreReportedAndReplaced)
{
    auto storage = bloc::Storage::installed();
    storage->write(QStringLiteral("PreferencesCubit7"), bloc::Storage::Json{{"unexpected", 1}});
    PreferencesCubit wrongShape(QStringLiteral("7"));
    EXPECT_EQ(wrongShape.state(), Preferences{});
    ASSERT_EQ(wrongShape.errors.size(), 1);
    EXPECT_EQ(storage->read(QStringLiteral("PreferencesCubit7"))->value("nickname", std::string("?")), "");

    storage->write(QStringLiteral("PreferencesCubit8"), bloc::Storage::Json{{"nickname", "kept"}});
    PreferencesCubit other(QStringLiteral("8"));
    EXPECT_EQ(other.state().nickname, QStringLiteral("kept")); // neighbours are untouched
}

TEST_F(HydratedTest, ClearStorageRemovesOnlyThisHoldersDocument)
{
    PreferencesCubit first(QStringLiteral("1"));
    PreferencesCubit second(QStringLiteral("2"));
    first.clearStorage();
    EXPECT_FALSE(bloc::Storage::installed()->read(QStringLiteral("PreferencesCubit1")).has_value());
    EXPECT_TRUE(bloc::Storage::installed()->read(QStringLiteral("PreferencesCubit2")).has_value());
}

TEST(Storage, ReadsSeeTheWritesAskedForBeforeTheyAreCommittedAndClosingCommitsThem)
{
    QTemporaryDir dir;
    {
        auto storage = bloc::Storage::open(dir.path());
        storage->write(QStringLiteral("kept"), bloc::Storage::Json{{"v", 1}});
        storage->write(QStringLiteral("gone"), bloc::Storage::Json{{"v", 1}});
        storage->waitForWrites();
        storage->holdWritesForTest(true); // the disk does not answer: nothing below waits for it
        storage->write(QStringLiteral("kept"), bloc::Storage::Json{{"v", 2}});
        storage->remove(QStringLiteral("gone"));
        storage->write(QStringLiteral("new"), bloc::Storage::Json{{"v", 3}});
        EXPECT_EQ(storage->read(QStringLiteral("kept")), (bloc::Storage::Json{{"v", 2}}));
        EXPECT_FALSE(storage->read(QStringLiteral("gone")).has_value());
        EXPECT_EQ(storage->read(QStringLiteral("new")), (bloc::Storage::Json{{"v", 3}}));
    }
    auto reopened = bloc::Storage::open(dir.path());
    EXPECT_EQ(reopened->read(QStringLiteral("kept")), (bloc::Storage::Json{{"v", 2}}));
    EXPECT_FALSE(reopened->read(QStringLiteral("gone")).has_value());
    EXPECT_EQ(reopened->read(QStringLiteral("new")), (bloc::Storage::Json{{"v", 3}}));
}

TEST(Storage, OpeningWhereNoFolderCanBeMadeIsAnError)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW((void)bloc::Storage::open(dir.filePath(QStringLiteral("file/inner"))), bloc::StorageError);
    EXPECT_THROW((void)bloc::Storage::open(QString()), bloc::StorageError);
}

TEST(Storage, APersistedHolderWithoutAnInstalledStoreIsAnError)
{
    bloc::Storage::install(nullptr);
    EXPECT_THROW(PreferencesCubit(QStringLiteral("1")), bloc::StorageError);
}

TEST(Storage, TextThatIsNotJsonIsAReadErrorNotAnAbsentDocument)
{
    QTemporaryDir dir;
    auto storage = bloc::Storage::open(dir.path());
    storage->write(QStringLiteral("k"), bloc::Storage::Json("v"));
    EXPECT_EQ(storage->read(QStringLiteral("k")), bloc::Storage::Json("v"));
    EXPECT_FALSE(storage->read(QStringLiteral("absent")).has_value());
    storage->waitForWrites(); // the raw connection below must not meet the writer's lock
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(storage->filePath());
        ASSERT_TRUE(raw.open());
        QSqlQuery(raw).exec(QStringLiteral("INSERT INTO state (key, value) VALUES ('broken', '{not json')"));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    EXPECT_THROW((void)storage->read(QStringLiteral("broken")), bloc::StorageError);
}

} // namespace
