#include "standin_qr_page.h"
#include "standin_script.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace standin {
namespace {

TEST(StandinScript, ReadsEveryKnobAndIgnoresTheRest)
{
    const auto script = StandinScript::parse(
        QStringLiteral("listen_delay_ms=300; no_token;split;pair;bad;exit_after_ms=5;auto=pass;auto_delay_ms=7;what=ever;;"));
    EXPECT_EQ(script.listenDelayMs, 300);
    EXPECT_TRUE(script.noToken);
    EXPECT_TRUE(script.splitLines);
    EXPECT_TRUE(script.pairLines);
    EXPECT_TRUE(script.badMessages);
    EXPECT_EQ(script.exitAfterMs, 5);
    EXPECT_EQ(script.autoAction, QStringLiteral("pass"));
    EXPECT_EQ(script.autoDelayMs, 7);
    EXPECT_FALSE(script.noListen);
    EXPECT_EQ(StandinScript::parse({}).exitAfterMs, -1);
}

TEST(StandinQrPage, ScanLoadsOnlyAnHttpRedirectWithStateAndScanner)
{
    const QUrl page(QStringLiteral("https://open.example.test/connect/qrconnect?appid=wx1&redirect_uri=")
                    + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("http://127.0.0.1:8080/wx/callback?x=1")))
                    + QStringLiteral("&state=abc"));
    const QUrl target = StandinQrPage::scanTarget(page, QStringLiteral("new"));
    ASSERT_TRUE(target.isValid());
    EXPECT_EQ(target.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(target.path(), QStringLiteral("/wx/callback"));
    const QUrlQuery query(target);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("x")), QStringLiteral("1"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("state")), QStringLiteral("abc"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("scanner")), QStringLiteral("new"));

    for (const char *bad : {"https://open.example.test/qr", "https://open.example.test/qr?redirect_uri=file%3A%2F%2F%2Fetc%2Fpasswd",
                            "https://open.example.test/qr?redirect_uri=javascript%3Aalert(1)"}) {
        EXPECT_FALSE(StandinQrPage::scanTarget(QUrl(QString::fromLatin1(bad)), QStringLiteral("bound")).isValid()) << bad;
    }
}

} // namespace
} // namespace standin
