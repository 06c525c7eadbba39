#include "downloader/url_sign.h"

#include <gtest/gtest.h>

namespace {

struct SignCase {
    const char *url;
    const char *expected;
};

class RemoveSign : public testing::TestWithParam<SignCase> {};

TEST_P(RemoveSign, DropsOnlyTheSignParameter)
{
    EXPECT_EQ(downloader::removeSign(QString::fromUtf8(GetParam().url)), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Urls, RemoveSign,
                         testing::Values(SignCase{"https://cdn.test/a.png", "https://cdn.test/a.png"},
                                         SignCase{"https://cdn.test/a.png?w=1&h=2", "https://cdn.test/a.png?w=1&h=2"},
                                         SignCase{"https://cdn.test/a.png?sign=abc", "https://cdn.test/a.png"},
                                         SignCase{"https://cdn.test/a.png?w=1&sign=abc&h=2", "https://cdn.test/a.png?w=1&h=2"},
                                         SignCase{"https://cdn.test/a.png?sign=x&sign=y&t=3", "https://cdn.test/a.png?t=3"},
                                         SignCase{"https://cdn.test/a%20b.png?sign=1", "https://cdn.test/a%20b.png"}));

} // namespace
