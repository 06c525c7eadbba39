#include "message_container/message_container.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace message_container;

TEST(MessageContainerTest, FirstKnownTagChoosesTheFrame)
{
    const struct {
        QStringList tags;
        MessageContainerDecorationType type;
    } cases[] = {
        {{}, MessageContainerDecorationType::none},
        {{QStringLiteral("SOMETHING")}, MessageContainerDecorationType::none},
        {{QStringLiteral("IMPORTANT")}, MessageContainerDecorationType::importantMessage},
        {{QStringLiteral("OFFICIAL"), QStringLiteral("IMPORTANT")}, MessageContainerDecorationType::officialMessage},
        {{QStringLiteral("IMPORTANT"), QStringLiteral("OFFICIAL")}, MessageContainerDecorationType::importantMessage},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(decorationTypeFromTags(c.tags), c.type) << c.tags.join(',').toStdString();
    }
}

TEST(MessageContainerTest, OfficialFrameIsSevenPixelsLargerThanItsCardAndTheBulbOverhangs)
{
    const QSize content(100, 20);
    EXPECT_EQ(framedSize(MessageContainerDecorationType::none, content), content);
    EXPECT_EQ(framedSize(MessageContainerDecorationType::importantMessage, content), QSize(128, 52));
    EXPECT_EQ(framedSize(MessageContainerDecorationType::officialMessage, content), QSize(135, 59));
    EXPECT_EQ(contentRect(MessageContainerDecorationType::officialMessage, QRect(QPoint(10, 10), QSize(135, 59))),
              QRect(24, 26, 100, 20));

    QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QRect frame(QPoint(20, 20), framedSize(MessageContainerDecorationType::officialMessage, content));
    paintBehind(p, MessageContainerDecorationType::officialMessage, frame);
    paintOver(p, MessageContainerDecorationType::officialMessage, frame);
    p.end();
    // The bulb reaches 4 px out of the top left corner.
    bool overhang = false;
    for (int y = 16; y < 20; ++y) {
        for (int x = 16; x < 20; ++x) {
            overhang = overhang || qAlpha(image.pixel(x, y)) > 0;
        }
    }
    EXPECT_TRUE(overhang);
    EXPECT_EQ(qAlpha(image.pixel(10, 10)), 0);
}
