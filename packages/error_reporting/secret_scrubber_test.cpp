#include "error_reporting/secret_scrubber.h"

#include <gtest/gtest.h>

namespace error_reporting {
namespace {

TEST(ScrubSecrets, MasksSecretFieldsInCommonForms)
{
    const std::pair<const char *, const char *> cases[] = {
        {"wendro-signature: abc123 next", "wendro-signature: [Filtered] next"},
        {"zeph_signature=abc&x=1", "zeph_signature=[Filtered]&x=1"},
        {R"({"token":"t0k","name":"n"})", R"({"token":"[Filtered]","name":"n"})"},
        {"Authorization: Bearer xyz", "Authorization: [Filtered]"},
        {"proxy http://user:pw@host:1/", "proxy http://[Filtered]@host:1/"},
        {"plain text without secrets", "plain text without secrets"},
    };
    for (const auto &[input, expected] : cases) {
        EXPECT_EQ(scrubSecrets(input), expected) << input;
    }
}

} // namespace
} // namespace error_reporting
