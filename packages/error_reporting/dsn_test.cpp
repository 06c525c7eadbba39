#include "error_reporting/dsn.h"

#include <gtest/gtest.h>

namespace error_reporting {
namespace {

TEST(Dsn, ParsesKeyHostProjectAndDerivesEndpoint)
{
    const auto dsn = Dsn::parse("https://0123456789abcdef0123456789abcdef@errors.example.invalid/42");
    ASSERT_TRUE(dsn.has_value());
    EXPECT_EQ(dsn->publicKey, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(dsn->storeEndpoint().toString(), "https://errors.example.invalid/api/42/store/");

    const auto local = Dsn::parse("http://key@127.0.0.1:9000/sub/7");
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(local->storeEndpoint().toString(), "http://127.0.0.1:9000/sub/api/7/store/");
}

TEST(Dsn, RejectsWhatIsNotADsn)
{
    for (const char *text : {"", "not a url", "https://host/42", "https://key@/42", "https://key@host/", "ftp://k@h/1",
                             "https://key@host/abc"}) {
        EXPECT_FALSE(Dsn::parse(text).has_value()) << text;
    }
}

} // namespace
} // namespace error_reporting
