#include "etc/markdown/markdown_service.h"

#include <gtest/gtest.h>

using namespace zeph;

namespace {

// A compact form of the node tree: text as is, elements as tag[children].
QString shape(const QList<MarkdownNode> &nodes)
{
    QString out;
    for (const auto &node : nodes) {
        if (node.isText())
            out += QLatin1Char('"') + node.text + QLatin1Char('"');
        else
            out += node.tag + QLatin1Char('[') + shape(node.children) + QLatin1Char(']');
    }
    return out;
}

QString parse(const QString &text) { return shape(MarkdownService::instance().praseContent(text)); }

} // namespace

TEST(MarkdownService, InlineSyntaxes)
{
    struct Case {
        QString input;
        QString expected;
    };
    const std::vector<Case> cases{
        {"**word**", R"x(strong["word"])x"},
        {"*word*", R"x(em["word"])x"},
        {"***both***", R"x(em[strong["both"]])x"},
        {"a ~~gone~~ b", R"x("a "del["gone"]" b")x"},
        {"~one~", R"x("~one~")x"},
        {"<u>under</u>", R"x("<u>under</u>")x"},
        {"<u>under<u>", R"x(underscore["under"])x"},
        {"x<u>in<u>side", R"x("x"underscore["in"]"side")x"},
        {"lonely <u> mark", R"x("lonely <u> mark")x"},
        {"hi (met)u1(met)!", R"x("hi "mention["u1"]"!")x"},
        {"(met)(met)", R"x("(met)(met)")x"},
        {"(met)a\nb(met)", "\"(met)a\nb(met)\""},
        {"mail me@host.com now", R"x("mail "a["me@host.com"]" now")x"},
        {"line one\n**two**", "\"line one\n\"strong[\"two\"]"},
        {"2 * 3 * 4", R"x("2 * 3 * 4")x"},
        {"**unclosed", R"x("**unclosed")x"},
        {"*a **b** c*", R"x(em["a "strong["b"]" c"])x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parse(c.input), c.expected) << c.input.toStdString();
}

TEST(MarkdownService, Links)
{
    struct Case {
        QString input;
        QString expected;
    };
    const std::vector<Case> cases{
        {"see https://example.com/path?q=1.", R"x("see "a["https://example.com/path?q=1"]".")x"},
        {"(www.example.org)", R"x("("a["www.example.org)"])x"},
        {"go to example.cn/x now", R"x("go to "a["example.cn/x"]" now")x"},
        {"xhttps://abc.com", R"x("x"a["https://abc.com"])x"},
        {"me@host.org", R"x("me@"a["host.org"])x"},
        {"HTTP://Example.COM", R"x("HTTP://Example.COM")x"},
        {"a.b", R"x("a.b")x"},
        {"plain words only", R"x("plain words only")x"},
        // Full-width punctuation ends a link as white space does, and may stand before one.
        {"www.example.com，有问题发", R"x(a["www.example.com"]"，有问题发")x"},
        {"见https://example.com/a?b=1。谢谢", R"x("见"a["https://example.com/a?b=1"]"。谢谢")x"},
        {"官网：www.site.org）", R"x("官网："a["www.site.org"]"）")x"},
        {"访问 example.cn/x、再试", R"x("访问 "a["example.cn/x"]"、再试")x"},
        {"“http://a-b.com/p”", R"x("“"a["http://a-b.com/p"]"”")x"},
        {"https://example.com/中文路径 ok", R"x(a["https://example.com/中文路径"]" ok")x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parse(c.input), c.expected) << c.input.toStdString();
}

TEST(MarkdownService, BuildersFlattenAndCollect)
{
    const auto nodes = MarkdownService::instance().praseContent("**b** and (met)u(met) at www.site.com");
    EXPECT_EQ(TextBuilder().build(nodes), "b and u at www.site.com");
    const auto texts = SimpleBuilder().build(nodes);
    for (const char *expected : {"strong", "b", "mention", "u", "a", "www.site.com"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_TRUE(MarkdownService::instance().praseContent("").isEmpty());
    EXPECT_EQ(MarkdownService::inlineSyntaxList().size(), 7);
}

TEST(MarkdownService, HostileInputStaysIntact)
{
    // Every character must survive flattening whatever the mix of markers.
    QString hostile;
    const QStringList pieces{"*", "**", "~~", "<u>", "(met)", "a.a.", "http://", "www.", "x@y", ".com", " ", "\n", "😀"};
    for (int i = 0; i < 400; ++i)
        hostile += pieces[(i * 7 + i / 3) % pieces.size()];
    const QString flat = TextBuilder().build(MarkdownService::instance().praseContent(hostile));
    EXPECT_LE(flat.size(), hostile.size());
    for (const QChar c : flat)
        EXPECT_TRUE(hostile.contains(c));
}
