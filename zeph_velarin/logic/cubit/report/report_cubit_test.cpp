#include "logic/cubit/report/report_cubit.h"

#include "service/account/auth_data_provider.h"

#include "data/data/provider_test_support.h"

using namespace zeph;
using namespace provider_test;
using test_support::runTask;

namespace {

class ReportCubitTest : public ProviderTest {
protected:
    [[nodiscard]] QList<RecordedRequest> requestsTo(const QString &path) const
    {
        QList<RecordedRequest> found;
        for (const auto &request : m_service.requests()) {
            if (request.path == path) {
                found.append(request);
            }
        }
        return found;
    }
};

TEST(ReportState, ButtonRulesByTypeAndDescription)
{
    struct Case {
        QString type;
        QString description;
        bool enabled;
        QString remark;
    };
    const QString other = ReportState::kOtherType;
    const QString family = QStringLiteral("👨‍👩‍👧"); // one perceived character, eight code units
    const QList<Case> cases{
        {QStringLiteral("涉政敏感"), QString(), true, QString()},
        {other, QString(), false, QStringLiteral("（必填）")},
        {other, QStringLiteral("  \n "), false, QStringLiteral("（必填）")},
        {other, QStringLiteral(" 有人骗钱 "), true, QStringLiteral("（必填）")},
        {QStringLiteral("垃圾广告"), QString(200, QLatin1Char('a')), true, QString()},
        {QStringLiteral("垃圾广告"), QString(201, QLatin1Char('a')), false, QString()},
        {QStringLiteral("垃圾广告"), family.repeated(200), true, QString()},
        {QStringLiteral("垃圾广告"), family.repeated(201), false, QString()},
        {QString(), QStringLiteral("x"), false, QString()},
    };
    for (const auto &c : cases) {
        ReportState state;
        state.reportType = c.type;
        state.reportDescription = c.description;
        EXPECT_EQ(state.canReportClick(), c.enabled) << c.type.toStdString() << " / " << c.description.left(12).toStdString();
        EXPECT_EQ(state.remark(), c.remark);
    }
    EXPECT_EQ(ReportState::types().size(), 8);
    EXPECT_EQ(ReportState::types().first(), QStringLiteral("涉政敏感"));
    EXPECT_EQ(ReportState::types().last(), other);
}

TEST_F(ReportCubitTest, AreaAndDirectChatReportsGoToTheirRoutesWithTheFourFields)
{
    struct Case {
        QString areaId;
        QString path;
    };
    const QList<Case> cases{{QStringLiteral("20001"), QStringLiteral("/rtc/v1/gimAction/v1/report")},
                            {QString(), QStringLiteral("/rtc/v1/imAction/v1/report")}};
    for (const auto &c : cases) {
        ReportCubit cubit(AuthDataProvider::instance(), c.areaId, QStringLiteral("c1"), QStringLiteral("R-77"));
        cubit.reportChangeType(QStringLiteral("诋毁谩骂"));
        cubit.reportChangeDetail(QString());
        EXPECT_TRUE(runTask(cubit.reportSubmit()));
        EXPECT_TRUE(cubit.state().isSucceed);
        const auto sent = requestsTo(c.path);
        ASSERT_EQ(sent.size(), 1) << c.path.toStdString();
        EXPECT_EQ(sent.first().method, QStringLiteral("POST"));
        EXPECT_EQ(sent.first().header("Wendro-Person"), QByteArray("10001"));
        const Json body = sent.first().json();
        EXPECT_EQ(body, Json({{"channel", "c1"}, {"messageId", "R-77"}, {"reportTitle", "诋毁谩骂"}, {"reportDescription", ""}}));
    }
}

TEST_F(ReportCubitTest, RefusedReportKeepsTheFormAndASecondClickWhileSendingSendsNothing)
{
    answer(QStringLiteral("POST"), QStringLiteral("/rtc/v1/gimAction/v1/report"), Json(), false);
    ReportCubit cubit(AuthDataProvider::instance(), QStringLiteral("20001"), QStringLiteral("c1"), QStringLiteral("R-1"));
    cubit.reportChangeType(ReportState::kOtherType);
    EXPECT_FALSE(runTask(cubit.reportSubmit())) << "blank description for the other type";
    EXPECT_EQ(requestsTo(QStringLiteral("/rtc/v1/gimAction/v1/report")).size(), 0);
    cubit.reportChangeDetail(QStringLiteral("说明"));
    auto first = cubit.reportSubmit();
    EXPECT_TRUE(cubit.state().isSubmitting);
    EXPECT_FALSE(runTask(cubit.reportSubmit())) << "the button waits for the answer";
    EXPECT_FALSE(runTask(std::move(first)));
    EXPECT_EQ(requestsTo(QStringLiteral("/rtc/v1/gimAction/v1/report")).size(), 1);
    EXPECT_FALSE(cubit.state().isSucceed);
    EXPECT_FALSE(cubit.state().isSubmitting);
    EXPECT_EQ(cubit.state().reportDescription, QStringLiteral("说明"));
    EXPECT_EQ(cubit.state().reportType, ReportState::kOtherType);
}

} // namespace
