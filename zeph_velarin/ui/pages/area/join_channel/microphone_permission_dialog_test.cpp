#include "ui/pages/area/join_channel/microphone_permission_dialog.h"

#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace zeph;
using test_support::waitFor;

namespace {

QCoro::Task<bool> answer(bool granted)
{
    co_return granted;
}

class MicrophonePermissionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(900, 600);
        window.show();
    }

    DialogMicrophonePermission permission(bool granted)
    {
        return DialogMicrophonePermission({[granted] { return answer(granted); }, &window,
                                           QUrl(QStringLiteral("https://help.invalid/microphone")),
                                           [this](const QUrl &url) { opened.append(url); }});
    }

    /// Starts the check; its outcome fills in once it completes.
    std::shared_ptr<test_support::detail::TaskOutcome<bool>> start(DialogMicrophonePermission &check)
    {
        auto outcome = std::make_shared<test_support::detail::TaskOutcome<bool>>();
        test_support::detail::driveTask(check.ensureMicrophonePermission(), outcome);
        return outcome;
    }

    QWidget window;
    QList<QUrl> opened;
};

TEST_F(MicrophonePermissionTest, AGrantedCheckOrAHiddenViewShowsNoDialog)
{
    auto granted = permission(true);
    EXPECT_TRUE(test_support::runTask(granted.ensureMicrophonePermission()));
    window.hide();
    auto refused = permission(false);
    EXPECT_FALSE(test_support::runTask(refused.ensureMicrophonePermission()));
    EXPECT_EQ(window.findChild<MicrophonePermissionNotice *>(), nullptr);
}

TEST_F(MicrophonePermissionTest, ARefusedCheckWaitsForTheNoticeWhoseLinkOpensTheHelpAndCloses)
{
    auto refused = permission(false);
    const auto outcome = start(refused);
    MicrophonePermissionNotice *notice = nullptr;
    ASSERT_TRUE(waitFor([&] { return (notice = window.findChild<MicrophonePermissionNotice *>()) != nullptr && notice->isVisible(); }));
    EXPECT_EQ(notice->width(), 350);
    EXPECT_FALSE(outcome->finished);
    QTest::mouseClick(notice->link(), Qt::LeftButton, {}, notice->link()->rect().center());
    ASSERT_TRUE(waitFor([&] { return outcome->finished; }));
    EXPECT_EQ(outcome->value, std::optional<bool>(false));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://help.invalid/microphone"))});
}

} // namespace
