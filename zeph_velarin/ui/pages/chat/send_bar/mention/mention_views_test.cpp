#include <gtest/gtest.h>
TEST(MentionViewsPlaceholder, Builds) {}
