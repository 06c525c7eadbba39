#include "ui/pages/chat/messages/report/report.h"
#include "ui/pages/chat/messages/report/report_content.h"

#include "service/account/auth_data_provider.h"

#include "data/data/provider_test_support.h"
#include "logic/cubit/report/report_cubit.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/multi_line_input.h"

#include <QPlainTextEdit>
#include <QTest>

using namespace zeph;
using test_support::waitFor;

namespace {

class ReportViewTest : public provider_test::ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        m_window.resize(900, 700);
        m_window.show();
    }

    [[nodiscard]] int reports(const QString &path) const { return count(path); }

    static Message message(const QString &areaId)
    {
        TextMessage m;
        m.id = QStringLiteral("engine-1");
        m.remoteId = QStringLiteral("svc-1");
        m.areaId = areaId;
        m.channelId = areaId.isEmpty() ? QStringLiteral("s-9") : QStringLiteral("c1");
        m.senderUid = QStringLiteral("10002");
        m.state = MessageStatus::success;
        m.content = QStringLiteral("spam");
        return Message(m);
    }

    static void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

    QWidget m_window;
};

TEST_F(ReportViewTest, FormRulesThenAcceptedReportShowsThanksAndConfirmCloses)
{
    ui::DialogRoute *route = openReportDialog(&m_window, message(QStringLiteral("20001")), AuthDataProvider::instance());
    ASSERT_NE(route, nullptr);
    auto *report = route->findChild<Report *>();
    ASSERT_NE(report, nullptr);
    ReportContent *form = report->content();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(report->cubit().state().messageId, QStringLiteral("svc-1")) << "the service's id, not the engine's";
    ASSERT_EQ(form->chips().size(), 8);
    EXPECT_TRUE(form->chips().first()->selected());
    EXPECT_TRUE(form->submitButton()->isEnabled()) << "the first type needs no description";

    click(form->chips().last());
    EXPECT_EQ(form->labelText(), QStringLiteral("详细描述（必填）"));
    EXPECT_FALSE(form->submitButton()->isEnabled());
    form->description()->editor()->insertPlainText(QStringLiteral("  "));
    EXPECT_FALSE(form->submitButton()->isEnabled()) << "blank";
    form->description()->editor()->insertPlainText(QStringLiteral("广告"));
    EXPECT_TRUE(form->submitButton()->isEnabled());
    click(form->chips().at(1));
    EXPECT_EQ(form->labelText(), QStringLiteral("详细描述"));
    EXPECT_EQ(report->cubit().state().reportDescription, QStringLiteral("  广告")) << "the description stays";

    click(form->submitButton());
    click(form->submitButton()); // a double click sends one report
    ASSERT_TRUE(waitFor([&] { return report->succeed() != nullptr; }));
    EXPECT_EQ(reports(QStringLiteral("/rtc/v1/gimAction/v1/report")), 1);
    const auto sent = m_service.requests().last().json();
    EXPECT_EQ(sent.at("reportTitle"), "欺诈骗钱");
    EXPECT_EQ(sent.at("messageId"), "svc-1");
    QPointer<ui::DialogRoute> open(route);
    click(report->succeed()->confirmButton());
    ASSERT_TRUE(waitFor([&] { return open.isNull() || !open->isOpen(); }));
}

TEST_F(ReportViewTest, DirectChatReportAndCancelSendNothingMore)
{
    ui::DialogRoute *route = openReportDialog(&m_window, message(QString()), AuthDataProvider::instance());
    auto *report = route->findChild<Report *>();
    ASSERT_NE(report, nullptr);
    QPointer<ui::DialogRoute> open(route);
    click(report->content()->cancelButton());
    ASSERT_TRUE(waitFor([&] { return open.isNull() || !open->isOpen(); }));
    EXPECT_EQ(reports(QStringLiteral("/rtc/v1/imAction/v1/report")), 0);

    route = openReportDialog(&m_window, message(QString()), AuthDataProvider::instance());
    report = route->findChild<Report *>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->cubit().state().reportType, QStringLiteral("涉政敏感")) << "a fresh form";
    click(report->content()->submitButton());
    ASSERT_TRUE(waitFor([&] { return report->succeed() != nullptr; }));
    EXPECT_EQ(reports(QStringLiteral("/rtc/v1/imAction/v1/report")), 1);
    EXPECT_EQ(reports(QStringLiteral("/rtc/v1/gimAction/v1/report")), 0);
}

} // namespace
