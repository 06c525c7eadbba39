#include "constants/text_tools.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace zeph;

TEST(PhoneExtension, WholeTextMustBeAMobileNumber)
{
    for (const auto &[phone, legal] : std::vector<std::pair<QString, bool>>{{"13812345678", true},
                                                                             {"ab13812345678", false},
                                                                             {"13812345678 ", false},
                                                                             {"113812345678", false},
                                                                             {"1381234567", false},
                                                                             {"23812345678", false},
                                                                             {"1381234567８", false},
                                                                             {"", false}}) {
        EXPECT_EQ(PhoneExtension::isChinaPhoneLegal(phone), legal) << phone.toStdString();
        EXPECT_EQ(PhoneExtension::isChinaPhoneIllegal(phone), !legal);
    }
    EXPECT_EQ(PhoneExtension::phoneMask(""), "");
    EXPECT_EQ(PhoneExtension::phoneMask("13812345678"), "138 •••• 5678");
    EXPECT_EQ(PhoneExtension::phoneMask("12345"), "12345");
}

TEST(PasswordExtension, WeakPasswords)
{
    EXPECT_TRUE(PasswordExtension::isWeakPassword("abc!xyz"));
    EXPECT_TRUE(PasswordExtension::isWeakPassword("12345678901"));
    EXPECT_FALSE(PasswordExtension::isWeakPassword("abcd1234"));
}

TEST(IntTool, DateTexts)
{
    const qint64 ms = QDateTime(QDate(2024, 3, 5), QTime(7, 9)).toMSecsSinceEpoch();
    EXPECT_EQ(IntTool::waitAfterEndTime(ms), "请于07:09后再来尝试");
    EXPECT_EQ(IntTool::toDateStringAsTimestamps(ms), "2024 年 3 月 5 日");
    EXPECT_EQ(IntTool::toDateStringAsTimestampsOnlyMonthAndDay(ms), "03-05");
}

TEST(XFileTypeExtension, ImageChecks)
{
    EXPECT_TRUE(XFileTypeExtension::isImage({"PHOTO.PNG", "/x"}));
    EXPECT_FALSE(XFileTypeExtension::isImage({"photo.png.zip", "/x/photo.png"}));
    EXPECT_TRUE(XFileTypeExtension::isImage({"", "/x/photo.webp"}));
    EXPECT_TRUE(XFileTypeExtension::isGif({"a.GIF", ""}));
}

TEST(CharsetTool, CountsGraphemeClusters)
{
    EXPECT_EQ(CharsetTool::charLength(QString::fromUcs4(U"\U0001F1E8\U0001F1F3")), 1);                 // flag
    EXPECT_EQ(CharsetTool::charLength(QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467")), 1); // family
    EXPECT_EQ(CharsetTool::charLength(QStringLiteral("e\u0301中a")), 3);
    EXPECT_EQ(CharsetTool::charLength(""), 0);
}

TEST(IterableExt, FirstHelpers)
{
    const QList<int> values{1, 4, 6};
    EXPECT_EQ(IterableExt::firstWhereOrNull(values, [](int v) { return v % 2 == 0; }), 4);
    EXPECT_FALSE(IterableExt::firstWhereOrNull(values, [](int v) { return v > 9; }));
    EXPECT_FALSE(IterableExt::firstOrNull(QList<int>{}));
    EXPECT_EQ(IterableExt::firstOrNull(values), 1);
}
