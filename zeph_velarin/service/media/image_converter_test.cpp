#include "service/media/image_converter.h"

#include "service/media/media_test_support.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using zeph::ImageConverter;

namespace {

class ImageConverterTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(media_test::twoColourPicture(400, 300).save(source(), "PNG"));
    }
    QString source() const { return m_dir.filePath("in.png"); }
    QString output() const { return m_dir.filePath("out.webp"); }

    QStringList crop(const QString &percent, const QString &geometry) const
    {
        return {source(), "-coalesce", "-repage", "0x0", "-resize", percent, "-crop", geometry, "-define",
                "webp:lossless=true", output()};
    }
    QStringList fit(const QString &size) const
    {
        return {source(), "-coalesce", "-repage", "0x0", "-resize", size, "-define", "webp:lossless=true", output()};
    }

    QTemporaryDir m_dir;
};

bool isLosslessWebp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(16);
    return head.startsWith("RIFF") && head.mid(8, 4) == "WEBP" && head.mid(12, 4) == "VP8L";
}

TEST_F(ImageConverterTest, ScalesThenCropsIntoLosslessWebp)
{
    // 400x300 at 50% is 200x150; the 100x100 square at +100+20 is its blue right half.
    ASSERT_EQ(ImageConverter::run(crop("50.0%", "100x100!+100+20!")).exitCode, 0);

    EXPECT_TRUE(isLosslessWebp(output()));
    const QImage result(output());
    EXPECT_EQ(result.size(), QSize(100, 100));
    EXPECT_EQ(result.pixelColor(50, 50), QColor(Qt::blue));
}

TEST_F(ImageConverterTest, CropPastTheEdgeKeepsWhatLiesInside)
{
    ASSERT_EQ(ImageConverter::run(crop("50%", "200x200!+0+0!")).exitCode, 0);
    EXPECT_EQ(QImage(output()).size(), QSize(200, 150));
}

TEST_F(ImageConverterTest, FitKeepsTheAspectRatio)
{
    ASSERT_EQ(ImageConverter::run(fit("200x200")).exitCode, 0);
    EXPECT_TRUE(isLosslessWebp(output()));
    EXPECT_EQ(QImage(output()).size(), QSize(200, 150));
}

TEST_F(ImageConverterTest, AnythingButTheTwoCommandLinesFails)
{
    QStringList extra = fit("200x200");
    extra.insert(5, "-write");
    QStringList otherDefine = fit("200x200");
    otherDefine[7] = "webp:lossless=false";
    QStringList prefixed = fit("200x200");
    prefixed[0] = "msl:" + source();
    QStringList notAPicture = fit("200x200");
    QFile text(m_dir.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just text");
    text.close();
    notAPicture[0] = text.fileName();

    const QList<QStringList> cases{
        {},
        extra,
        otherDefine,
        prefixed,
        notAPicture,
        crop("50%", "100x100+0+0"),
        crop("-50%", "100x100!+0+0!"),
        crop("abc%", "100x100!+0+0!"),
        crop("100000%", "100x100!+0+0!"),
        crop("50%", "100x100!+900+900!"),
        crop("50%", "0x100!+0+0!"),
        fit("99999x99999"),
        fit("200x200>"),
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto outcome = ImageConverter::run(arguments);
        EXPECT_NE(outcome.exitCode, 0);
        EXPECT_FALSE(outcome.errorOutput.isEmpty());
        EXPECT_FALSE(QFile::exists(output()));
    }
}

} // namespace
