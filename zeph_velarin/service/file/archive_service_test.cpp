#include "service/file/archive_service.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <gtest/gtest.h>

using zeph::ArchiveError;
using zeph::ArchiveService;

namespace {

struct ZipEntry {
    QString name;
    QByteArray content;
    bool link = false;
};

void writeZip(const QString &path, const QList<ZipEntry> &entries)
{
    QuaZip zip(path);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    for (const ZipEntry &entry : entries) {
        QuaZipNewInfo info(entry.name);
        // Unix mode in the high half: a regular file, or a symbolic link whose content is its target.
        info.externalAttr = (entry.link ? 0120777u : 0100644u) << 16;
        QuaZipFile file(&zip);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly, info));
        file.write(entry.content);
        file.close();
    }
    zip.close();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(QDir(root).relativeFilePath(it.next()));
    }
    files.sort();
    return files;
}

class ArchiveServiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(target());
    }
    QString target() const { return m_dir.filePath("box/target"); }
    QString zipPath() const { return m_dir.filePath("in.zip"); }

    QTemporaryDir m_dir;
};

TEST_F(ArchiveServiceTest, UnpacksFoldersAndReplacesOnlyFilesOfTheSameName)
{
    QFile keep(target() + "/keep.txt");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("mine");
    keep.close();
    QFile old(target() + "/app.exe");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old installer");
    old.close();
    writeZip(zipPath(), {{"app.exe", "new installer"}, {"data/", {}}, {"data/deep/cfg.json", "{}"}, {"./dot/x.txt", "x"}});

    ArchiveService::instance().extractZipToDir(target(), zipPath());

    EXPECT_EQ(readAll(target() + "/app.exe"), "new installer");
    EXPECT_EQ(readAll(target() + "/data/deep/cfg.json"), "{}");
    EXPECT_EQ(readAll(target() + "/dot/x.txt"), "x");
    EXPECT_EQ(readAll(target() + "/keep.txt"), "mine");
}

TEST_F(ArchiveServiceTest, RefusedEntryFailsTheWholeArchiveAndWritesNothing)
{
    const QList<QList<ZipEntry>> archives{
        {{"ok.txt", "a"}, {"../x", "escape"}},
        {{"ok.txt", "a"}, {"sub/../../x", "escape"}},
        {{"ok.txt", "a"}, {"..\\x", "escape"}},
        {{"ok.txt", "a"}, {"/tmp/abs", "escape"}},
        {{"ok.txt", "a"}, {"C:/Windows/x", "escape"}},
        {{"ok.txt", "a"}, {"c:x", "escape"}},
        {{"ok.txt", "a"}, {"link", "../..", true}, {"link/x", "through the link"}},
    };
    for (const auto &entries : archives) {
        SCOPED_TRACE(entries[1].name.toStdString());
        writeZip(zipPath(), entries);
        EXPECT_THROW(ArchiveService::instance().extractZipToDir(target(), zipPath()), ArchiveError);
        EXPECT_EQ(filesBelow(m_dir.filePath("box")), QStringList{"target"});
        EXPECT_FALSE(QFile::exists(m_dir.filePath("x")));
    }
}

TEST_F(ArchiveServiceTest, LinkInsideTheTargetCannotCarryEntriesOutside)
{
    const QString outside = m_dir.filePath("outside");
    QDir().mkpath(outside);
    ASSERT_TRUE(QFile::link(outside, target() + "/evil"));
    QDir().mkpath(target() + "/inner");
    ASSERT_TRUE(QFile::link(outside, target() + "/inner/up"));
    // Refused before anything is made: no folder below the link, however deep the entry.
    for (const QString &entry : QStringList{"evil/planted.txt", "evil/made/deep/file.txt", "evil/made/", "inner/up/made/x.txt",
                                            "./evil/made/deep/"}) {
        SCOPED_TRACE(entry.toStdString());
        writeZip(zipPath(), {{entry, entry.endsWith('/') ? QByteArray() : QByteArray("x")}});
        EXPECT_THROW(ArchiveService::instance().extractZipToDir(target(), zipPath()), ArchiveError);
        EXPECT_TRUE(QDir(outside).isEmpty()) << filesBelow(outside).join(' ').toStdString();
    }
    // A link that stays inside the target is followed.
    ASSERT_TRUE(QFile::link(target() + "/inner", target() + "/near"));
    writeZip(zipPath(), {{"near/deep/ok.txt", "ok"}});
    ArchiveService::instance().extractZipToDir(target(), zipPath());
    EXPECT_EQ(readAll(target() + "/inner/deep/ok.txt"), "ok");
}

TEST_F(ArchiveServiceTest, MissingOrDamagedArchiveFails)
{
    EXPECT_THROW(ArchiveService::instance().extractZipToDir(target(), m_dir.filePath("none.zip")), ArchiveError);

    QFile junk(zipPath());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("PK\x03\x04 this is not a zip at all");
    junk.close();
    EXPECT_THROW(ArchiveService::instance().extractZipToDir(target(), zipPath()), ArchiveError);
}

TEST(ArchiveEntryNames, SafeRelativePath)
{
    EXPECT_EQ(ArchiveService::safeRelativePath("a/b.txt"), QString("a/b.txt"));
    EXPECT_EQ(ArchiveService::safeRelativePath("a\\b.txt"), QString("a/b.txt"));
    EXPECT_EQ(ArchiveService::safeRelativePath("./a//b/"), QString("a/b"));
    EXPECT_EQ(ArchiveService::safeRelativePath("a..b/c"), QString("a..b/c"));
    EXPECT_FALSE(ArchiveService::safeRelativePath("a/../../b"));
    EXPECT_FALSE(ArchiveService::safeRelativePath("\\\\server\\share\\x"));
    EXPECT_FALSE(ArchiveService::safeRelativePath("D:\\x"));
}

} // namespace
