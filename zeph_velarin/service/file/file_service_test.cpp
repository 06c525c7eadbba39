#include "service/file/file_service.h"

#include "error_reporting/error_reporter.h"
#include "etc/error/error_service.h"
#include "service/file/string_file_type_extension.h"
#include "support/async_test.h"
#include "support/recording_reporter.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <QPromise>

#include <qcoro/qcorofuture.h>

#include <gtest/gtest.h>

#include <functional>

using zeph::FileHandle;
using zeph::FileService;

namespace {

/// Dialogs that answer when the test says so, recording what they were asked.
class ScriptedDialogs final : public zeph::FileDialogs {
public:
    struct Calls {
        QStringList titles;
        QList<QStringList> extensions;
        QStringList startPaths;
        std::optional<QString> answer;
        QPromise<void> gate;
        bool answerNow = true;
    };
    explicit ScriptedDialogs(Calls &calls)
        : m_calls(calls)
    {
    }
    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList extensions) override
    {
        m_calls.titles.append(title);
        m_calls.extensions.append(extensions);
        if (!m_calls.answerNow) {
            m_calls.gate.start();
            co_await m_calls.gate.future();
        }
        const std::optional<QString> answer = m_calls.answer; // co_return of a member would move it
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> saveFile(QString title, QString startPath) override
    {
        m_calls.titles.append(title);
        m_calls.startPaths.append(startPath);
        const std::optional<QString> answer = m_calls.answer;
        co_return answer;
    }

private:
    Calls &m_calls;
};

class FileServiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_files.setDialogsForTest(std::make_unique<ScriptedDialogs>(m_calls));
        m_files.setDownloadFolderProvider([this] { return m_dir.filePath("downloads"); });
        m_files.setNotices({[this](const QString &t) { m_toasts.append(t); }, [this](const QString &t) { m_toasts.append(t); }});
        zeph::ErrorService::resetForTest(std::make_unique<test_support::RecordingReporter>(m_recorded));
    }
    void TearDown() override { zeph::ErrorService::resetForTest(); }

    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        test_support::runTask(m_files.writeFileBytes(path, content));
        return path;
    }
    static QByteArray read(const QString &path) { return FileHandle{path}.readAll(); }

    QTemporaryDir m_dir;
    ScriptedDialogs::Calls m_calls;
    FileService m_files;
    QStringList m_toasts;
    test_support::RecordedReports m_recorded;
    QStringList &m_reports = m_recorded.texts;
};

TEST_F(FileServiceTest, SecondOpenWhileADialogShowsGivesNothingAtOnce)
{
    m_calls.answerNow = false;
    m_calls.answer = m_dir.filePath("chosen.png");
    const QDateTime before = FileService::lastDialogCloseTime();
    EXPECT_GT(before.secsTo(QDateTime::currentDateTime()), 5);

    auto first = m_files.openImage(false);
    EXPECT_TRUE(m_files.isOpenDialogShowing());
    EXPECT_FALSE(test_support::runTask(m_files.openFile()));
    EXPECT_EQ(m_calls.titles.size(), 1);

    m_calls.gate.finish();
    const auto chosen = test_support::runTask(std::move(first));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, m_dir.filePath("chosen.png"));
    EXPECT_FALSE(m_files.isOpenDialogShowing());
    EXPECT_LE(FileService::lastDialogCloseTime().secsTo(QDateTime::currentDateTime()), 1);
    EXPECT_EQ(m_calls.titles.first(), QString("选择文件"));
    EXPECT_EQ(m_calls.extensions.first(), (QStringList{"webp", "jpeg", "png", "jpg"}));

    test_support::runTask(m_files.openImage(true));
    EXPECT_EQ(m_calls.extensions.last(), (QStringList{"webp", "jpeg", "png", "gif", "jpg"}));
}

TEST_F(FileServiceTest, CopyAddsTheSourceExtensionAndReplacesTheTarget)
{
    const QString source = write("a.pdf", "pdf bytes");
    const QString existing = write("b.pdf", "old");

    EXPECT_TRUE(test_support::runTask(m_files.copyFile(source, m_dir.filePath("b"))));
    EXPECT_EQ(read(existing), "pdf bytes");
    EXPECT_TRUE(test_support::runTask(m_files.copyFile(source, m_dir.filePath("c.pdf"))));
    EXPECT_EQ(read(m_dir.filePath("c.pdf")), "pdf bytes");
    EXPECT_FALSE(QFile::exists(m_dir.filePath("c.pdf.pdf")));
    EXPECT_TRUE(m_reports.isEmpty());
}

TEST_F(FileServiceTest, FailedCopyIsToastedReportedAndFalse)
{
    EXPECT_FALSE(test_support::runTask(m_files.copyFile(m_dir.filePath("missing.pdf"), m_dir.filePath("t.pdf"))));
    EXPECT_FALSE(test_support::runTask(m_files.copyFile(write("s.txt", "x"), m_dir.filePath("no/such/dir/t"))));
    EXPECT_EQ(m_toasts.filter("复制文件失败").size(), 2);
    EXPECT_EQ(m_reports.size(), 2);
}

TEST_F(FileServiceTest, SaveAsStartsInDownloadsAndCopiesOnlyWhenChosen)
{
    const QString source = write("clip.mp4", "video");

    EXPECT_FALSE(test_support::runTask(m_files.saveAs("/some/where/clip.mp4", source)));
    EXPECT_EQ(m_calls.titles.last(), QString("另存为"));
    EXPECT_EQ(m_calls.startPaths.last(), QDir::toNativeSeparators(m_dir.filePath("downloads")) + QDir::separator() + "clip.mp4");
    EXPECT_TRUE(m_toasts.contains("获得下载文件夹路径为 " + m_dir.filePath("downloads")));

    m_calls.answer = m_dir.filePath("saved");
    EXPECT_TRUE(test_support::runTask(m_files.saveAs("clip.mp4", source)));
    EXPECT_EQ(read(m_dir.filePath("saved.mp4")), "video");
}

TEST_F(FileServiceTest, SizeAndExistenceChecks)
{
    const QString path = write("ten.bin", QByteArray(10, 'x'));
    EXPECT_FALSE(test_support::runTask(m_files.checkFileSize(path, 10)));
    EXPECT_TRUE(test_support::runTask(m_files.checkFileSize(path, 11)));
    EXPECT_THROW(test_support::runTask(m_files.checkFileSize(m_dir.filePath("none"), 10)), std::runtime_error);
    EXPECT_TRUE(test_support::runTask(m_files.isFilePathExist(path)));
    EXPECT_FALSE(test_support::runTask(m_files.isFilePathExist(m_dir.path())));
    EXPECT_THROW(test_support::runTask(m_files.writeFileBytes(m_dir.filePath("no/dir/f"), "x")), std::runtime_error);
}

TEST_F(FileServiceTest, SaveNamesUseTheDayOfTheYearAndAvoidTakenNames)
{
    m_files.setClockForTest([] { return QDateTime(QDate(2024, 2, 1), QTime(9, 5, 7)); });
    EXPECT_EQ(m_files.getStartZEPHRandomFileName("shot.png"), "Wendro_20240232090507.png");
    m_files.setClockForTest([] { return QDateTime(QDate(2024, 12, 31), QTime(23, 0, 0)); });
    EXPECT_EQ(m_files.getStartZEPHRandomFileName("/x/clip.mp4"), "Wendro_202412366230000.mp4");
    m_files.setClockForTest([] { return QDateTime(QDate(2023, 1, 5), QTime(1, 2, 3)); });
    EXPECT_EQ(m_files.getStartZEPHRandomFileName("noext"), "Wendro_20230105010203");

    write("Wendro_20230105010203.txt", "taken");
    write("Wendro_20230105010203_1.txt", "taken");
    EXPECT_EQ(m_files.getStartZEPHRandomFileName("a.txt", m_dir.path()), "Wendro_20230105010203_2.txt");
}

TEST(StringFileTypeExtension, KindsByTheLastExtension)
{
    using zeph::StringFileTypeExtension;
    EXPECT_TRUE(StringFileTypeExtension::isImage("PHOTO.JPG"));
    EXPECT_FALSE(StringFileTypeExtension::isImage("photo.tiff"));
    EXPECT_TRUE(StringFileTypeExtension::isAudio("song.M4A"));
    EXPECT_TRUE(StringFileTypeExtension::isVideo("a.tar.mp4"));
    EXPECT_FALSE(StringFileTypeExtension::isVideo("a.mp4.txt"));
    EXPECT_TRUE(FileService::instance().checkIsImage(FileHandle{"/p/x.webp"}));
}

/// Opens the real Qt dialog, hands it to `answer` once it shows and gives what the dialog
/// returned; `shownFolder` is the folder it showed first.
std::optional<QString> openQtDialog(const QStringList &extensions, const std::function<void(QFileDialog &)> &answer,
                                    QString &shownFolder)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            if (dialog != nullptr && dialog->isVisible()) {
                poll.stop();
                shownFolder = dialog->directory().absolutePath();
                answer(*dialog);
                return;
            }
        }
    });
    poll.start();
    zeph::QtFileDialogs dialogs;
    return test_support::runTask(dialogs.openFile(QStringLiteral("选择文件"), extensions));
}

TEST(QtFileDialogs, OpenStartsInPicturesOrHomeThenWhereTheLastFileWasChosenNeverTheWorkingFolder)
{
    QTemporaryDir home;
    QTemporaryDir working;
    QTemporaryDir chosenFolder;
    ASSERT_TRUE(home.isValid() && working.isValid() && chosenFolder.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QString oldWorking = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    QDir::setCurrent(working.path());
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        oldConfig.isEmpty() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
        QDir::setCurrent(oldWorking);
    });
    const auto reject = [](QFileDialog &dialog) { dialog.reject(); };
    const QString homeFolder = QDir(home.path()).absolutePath();

    QString shown;
    EXPECT_EQ(openQtDialog({}, reject, shown), std::nullopt);
    EXPECT_EQ(shown, homeFolder) << "any file: the home folder";
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Pictures")));
    EXPECT_EQ(openQtDialog({QStringLiteral("png"), QStringLiteral("jpg")}, reject, shown), std::nullopt);
    EXPECT_EQ(shown, homeFolder + QStringLiteral("/Pictures")) << "images: the pictures folder";

    const QString sticker = chosenFolder.filePath(QStringLiteral("sticker.png"));
    QFile file(sticker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const auto choose = [&](QFileDialog &dialog) {
        dialog.selectFile(sticker);
        static_cast<QDialog &>(dialog).accept(); // its own check that the file exists runs
    };
    EXPECT_EQ(openQtDialog({QStringLiteral("png")}, choose, shown), QFileInfo(sticker).absoluteFilePath());
    EXPECT_EQ(openQtDialog({}, reject, shown), std::nullopt);
    EXPECT_EQ(shown, QDir(chosenFolder.path()).absolutePath()) << "the folder of the file chosen last";
}

TEST(QtFileDialogs, ADialogKeepsItsViewInTheRuntimeFolderNotTheConfigFolder)
{
    QTemporaryDir runtime;
    QTemporaryDir config;
    ASSERT_TRUE(runtime.isValid() && config.isValid());
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const auto restore = qScopeGuard([&] {
        oldRuntime.isEmpty() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", oldRuntime);
        oldConfig.isEmpty() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    QString shown;
    EXPECT_EQ(openQtDialog({}, [](QFileDialog &dialog) { dialog.reject(); }, shown), std::nullopt);
    test_support::processEventsFor(std::chrono::milliseconds(20)); // the dialog's deferred deletion
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QFileInfo::exists(runtime.filePath(QStringLiteral("QtProject.conf"))));
    EXPECT_FALSE(QFileInfo::exists(config.filePath(QStringLiteral("QtProject.conf"))));
}

TEST(QtFileDialogs, AFilesTypeFollowsItsContentFromOneDialogToTheNext)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("notes")); // no extension: typed by content
    const auto write = [&](const QByteArray &bytes, const QDateTime &stamp) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    };
    // What the dialog's folder shows in its type column for the file.
    const auto shownType = [&] {
        QString type;
        const auto read = [&](QFileDialog &dialog) {
            dialog.setDirectory(folder.path());
            auto *model = dialog.findChild<QFileSystemModel *>();
            EXPECT_TRUE(test_support::waitFor([&] {
                const QModelIndex at = model ? model->index(path) : QModelIndex();
                type = at.isValid() ? model->type(at) : QString();
                return !type.isEmpty();
            })) << "the folder never listed the file";
            dialog.reject();
        };
        QString shown;
        openQtDialog({}, read, shown);
        return type;
    };
    const QDateTime start = QDateTime::currentDateTime().addSecs(-100);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    write(png, start);
    const QString pictureType = shownType();
    write(QByteArray("plain words\n").repeated(3), start.addSecs(10));
    const QString textType = shownType();
    EXPECT_FALSE(pictureType.isEmpty());
    EXPECT_NE(textType, pictureType) << "the type the file had in the first dialog";
    EXPECT_EQ(textType, QFileIconProvider().type(QFileInfo(path)));
}

} // namespace
