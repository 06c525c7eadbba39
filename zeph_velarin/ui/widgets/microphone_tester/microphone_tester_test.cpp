#include "ui/widgets/microphone_tester/microphone_tester.h"
#include "ui/widgets/microphone_tester/microphone_tester_bar.h"

#include "uikit/buttons/button.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace zeph;

namespace {

TEST(MicrophoneTester, LightsTheIntegerPartOf46TimesTheLevelOnlyWhileTesting)
{
    MicrophoneTester tester({});
    struct Case {
        double level;
        int lit;
    };
    for (const Case &c : {Case{0.0, 0}, Case{0.5, 23}, Case{1.0, 46}, Case{0.99, 45}, Case{1.0 / 46, 1},
                          Case{-0.2, 0}, Case{1.7, 46}, Case{std::nan(""), 0}}) {
        tester.setTesting(true);
        tester.setLevel(c.level);
        EXPECT_EQ(tester.litCount(), c.lit) << c.level;
        const auto items = tester.bar()->items();
        ASSERT_EQ(items.size(), 46);
        for (int i = 0; i < 46; ++i) {
            EXPECT_EQ(items[i]->isLit(), i < c.lit) << c.level << " item " << i;
        }
        tester.setTesting(false);
        EXPECT_EQ(tester.litCount(), 0) << c.level;
    }
}

TEST(MicrophoneTester, TheButtonStartsOrStopsTheTestAndTheRowIs566Wide)
{
    QStringList calls;
    MicrophoneTester tester({[&] { calls.append("start"); }, [&] { calls.append("stop"); }});
    tester.show();
    tester.adjustSize();
    EXPECT_EQ(tester.width(), 566);
    EXPECT_EQ(tester.bar()->width(), 46 * 2 + 45 * 8);
    EXPECT_EQ(tester.button()->props().text, "开始试麦");
    QTest::mouseClick(tester.button(), Qt::LeftButton);
    tester.setTesting(true);
    EXPECT_EQ(tester.button()->props().text, "停止测试");
    QTest::mouseClick(tester.button(), Qt::LeftButton);
    EXPECT_EQ(calls, (QStringList{"start", "stop"}));
}

} // namespace
