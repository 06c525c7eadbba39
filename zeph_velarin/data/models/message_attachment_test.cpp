#include "data/models/message_attachment.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zeph;
using S = MessageAttachmentState;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FileCase {
    const char *name;
    double progress;
    QString origin;
    QString saveAs;
    QString key;
    S file;
    S audio;
    S video;
};

} // namespace

TEST(AttachmentState, FileAudioAndVideoRules)
{
    const std::vector<FileCase> cases{
        {"received, downloaded nothing yet", 1, "", "", "k", S::absent, S::absent, S::absent},
        {"received and saved", 1, "", "/s", "k", S::ready, S::ready, S::unknown},
        {"save-as only, not started", 0, "", "/s", "", S::ready, S::ready, S::missing},
        {"save-as and key, not started", 0, "", "/s", "k", S::ready, S::ready, S::unknown},
        {"downloading", 0.5, "", "", "k", S::downloading, S::downloading, S::downloading},
        {"uploading", 0.5, "/o", "", "", S::uploading, S::uploading, S::uploading},
        {"nothing at all", 0, "", "", "", S::missing, S::missing, S::missing},
        {"nothing, but a transfer", 0.3, "", "", "", S::downloading, S::missing, S::missing},
        {"sent file", 1, "/o", "", "k", S::ready, S::ready, S::ready},
        {"not a number counts as transfer", kNaN, "/o", "", "k", S::uploading, S::uploading, S::uploading},
    };
    for (const auto &c : cases) {
        MessageAttachmentFile file;
        file.progress = c.progress;
        file.originPath = c.origin;
        file.saveAsPath = c.saveAs;
        file.fileKey = c.key;
        MessageAttachmentAudio audio;
        static_cast<MessageAttachmentFile &>(audio) = file;
        const MessageAttachmentVideo video(c.key, 0, "", 10, c.origin, 10, 0, c.progress, c.saveAs);
        EXPECT_EQ(file.state(), c.file) << c.name;
        EXPECT_EQ(audio.state(), c.audio) << c.name;
        EXPECT_EQ(video.state(), c.video) << c.name;
    }
}

TEST(AttachmentState, ImageNeverReportsReady)
{
    struct Case {
        const char *name;
        QString key;
        double progress;
        QString thumbnail;
        QString origin;
        S expected;
    };
    for (const auto &c : {Case{"only a key", "k", 0, "", "", S::absent},
                          Case{"key and thumbnail", "k", 0, "/t", "", S::unknown},
                          Case{"downloading", "k", 0.5, "", "", S::downloading},
                          Case{"uploading", "", 0.5, "", "/o", S::uploading},
                          Case{"local, not sent", "", 0, "", "/o", S::unknown},
                          Case{"downloaded", "k", 1, "", "/o", S::unknown},
                          Case{"NaN downloading", "k", kNaN, "", "", S::downloading}}) {
        MessageAttachmentImage image;
        image.fileKey = c.key;
        image.progress = c.progress;
        image.thumbnailFilePath = c.thumbnail;
        image.originFilePath = c.origin;
        EXPECT_EQ(image.state(), c.expected) << c.name;
    }
    EXPECT_EQ(toString(S::missing), "MessageAttachmentState.missing");
}

TEST(AttachmentPaths, DerivedValues)
{
    MessageAttachmentFile file;
    file.originPath = "/tmp/a/b.JPG";
    EXPECT_EQ(file.fileExtension(), ".JPG");
    EXPECT_EQ(file.fileName(), "b.JPG");
    file.saveAsPath = "/d/c.txt";
    EXPECT_EQ(file.filePath(), "/d/c.txt");
    EXPECT_EQ(file.filePathOrigin(), "/tmp/a/b.JPG");
    file.originPath = "/tmp/a.dir/noext";
    EXPECT_EQ(file.fileExtension(), "");

    MessageAttachmentImage image;
    image.thumbnailFilePath = "/t.png";
    EXPECT_EQ(image.filePathOrigin(), "/t.png");
    image.originFilePath = "/o.jpeg";
    EXPECT_EQ(image.filePathThumbnail(), "/t.png");
    EXPECT_EQ(image.fileExtension(), ".jpeg");
}

TEST(AttachmentCopies, ImageDropsTheKeyFileKeepsIt)
{
    MessageAttachmentImage image;
    image.fileKey = "k";
    image.width = 300;
    const auto imageCopy = image.copyWith({.progress = 0.5});
    EXPECT_EQ(imageCopy.fileKey, "");
    EXPECT_EQ(imageCopy.progress, 0.5);
    EXPECT_EQ(imageCopy.width, 300);

    MessageAttachmentFile file;
    file.fileKey = "k";
    file.fileSize = 42;
    const auto fileCopy = file.copyWith({.saveAsPath = QString("/s")});
    EXPECT_EQ(fileCopy.fileKey, "k");
    EXPECT_EQ(fileCopy.saveAsPath, "/s");
    EXPECT_EQ(fileCopy.fileSize, 42);

    const MessageAttachmentVideo video("k", 5, "/f.png", 20, "", 30);
    const auto videoCopy = video.copyWith({.originPath = QString("/v.mp4")});
    EXPECT_EQ(videoCopy.fileKey, "k");
    EXPECT_EQ(videoCopy.firstFramePath, "/f.png");
    EXPECT_EQ(videoCopy.size(), QSizeF(30, 20));
}

TEST(Sticker, MapsForTheEngineAndFromRest)
{
    const Sticker sticker{"s1", "key", "", true};
    EXPECT_EQ(sticker.toJson(), R"({"messageType":"sticker","id":"s1","url":"key","animated":true})");
    const auto fromRest = Sticker::fromRestMap(json_qt::Json{{"id", 12}, {"file", "f"}}, "/cache/f");
    EXPECT_EQ(fromRest, (Sticker{"12", "f", "/cache/f", false}));
}
