#include "env_service/dot_env_service.h"

#include "support/async_test.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace env_service {
namespace {

TEST(DotEnvParse, LinesNamesAndQuotes)
{
    const auto parsed = DotEnvService::parse(
        "ZEPH_DEV_FAKE_VERSION=\"1.2.3\"\r\n"
        "EMPTY=\"\"\rA=b=c\n"
        "no equals here\n\n"
        "#COMMENT=kept\n"
        " ZEPH_DEV_DEBUG_TOAST=true\n"
        "INNER=\"a\"b\"\n"
        "ONE=\"\n"
        "SPACED = x \n"
        "A=later\n");
    ASSERT_TRUE(parsed.has_value());
    const QList<EnvMap::Entry> expected = {
        {"ZEPH_DEV_FAKE_VERSION", "1.2.3"}, {"EMPTY", ""}, {"A", "later"}, {"#COMMENT", "kept"},
        {" ZEPH_DEV_DEBUG_TOAST", "true"},  {"INNER", "a\"b"}, {"ONE", "\""}, {"SPACED ", " x "},
    };
    EXPECT_EQ(parsed->entries(), expected);
    EXPECT_FALSE(parsed->contains("ZEPH_DEV_DEBUG_TOAST"));
}

TEST(DotEnvParse, NonUtf8IsRejectedWhole)
{
    EXPECT_FALSE(DotEnvService::parse("A=1\nB=\xff\xfe\n").has_value());
    EXPECT_TRUE(DotEnvService::parse("").has_value());
}

TEST(DotEnvFile, SaveThenLoadRoundTripsAndMissingFileIsNone)
{
    QTemporaryDir dir;
    const QString exe = dir.filePath("wendro");
    EXPECT_FALSE(test_support::runTask(DotEnvService::loadFromExePath(exe)).has_value());

    EnvMap entries;
    entries.set("ZEPH_UPDATE_DIR", "/opt/wendro app");
    entries.set("B", "x=y");
    ASSERT_TRUE(test_support::runTask(DotEnvService::saveToExePath(entries, exe)));
    QFile file(dir.filePath(".env"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("ZEPH_UPDATE_DIR=\"/opt/wendro app\"\nB=\"x=y\"\n"));
    EXPECT_EQ(test_support::runTask(DotEnvService::loadFromExePath(exe)), entries);
}

TEST(DotEnvFile, SaveIntoMissingFolderFails)
{
    QTemporaryDir dir;
    EXPECT_FALSE(test_support::runTask(DotEnvService::saveToExePath({}, dir.filePath("missing/sub/wendro"))));
}

} // namespace
} // namespace env_service
