#include "logic/bloc/updater/updater_bloc.h"

#include "logic/bloc/version/shell_service_fixture.h"
#include "timing/durations.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zeph {
namespace {

using test_support::waitFor;
using namespace std::chrono_literals;

// A package whose installer is a script that writes its environment and the ".env" beside it
// to `record`, and a data file that must not become executable.
QByteArray makePackage(const QString &folder, const QString &record)
{
    const QString path = QDir(folder).filePath("package.zip");
    QuaZip zip(path);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    auto add = [&](const QString &name, const QByteArray &content) {
        QuaZipFile file(&zip);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        file.write(content);
        file.close();
    };
    add("installer", "#!/bin/sh\nhere=$(dirname \"$0\")\n{ echo \"env=$ZEPH_UPDATE_DIR\"; cat \"$here/.env\"; } > \"" + record.toUtf8() + ".part\"\nmv \"" + record.toUtf8() + ".part\" \"" + record.toUtf8() + "\"\n");
    add("client/readme.txt", "new client files\n");
    zip.close();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

class UpdaterBlocTest : public testing_shell::ShellServiceFixture {
protected:
    void SetUp() override
    {
        ShellServiceFixture::SetUp();
        ASSERT_TRUE(work.isValid());
        record = work.filePath("record.txt");
        package = makePackage(work.path(), record);
        service.route("GET", "/__fake/update/package.zip", [this](const auto &) {
            fake_service::Reply reply = fake_service::Reply::text(package);
            reply.contentType = "application/zip";
            return reply;
        });
        sha256 = QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex());
        packageUrl = service.httpUrl().toString(QUrl::StripTrailingSlash) + "/__fake/update/package.zip";
    }

    std::unique_ptr<UpdaterBloc> makeBloc()
    {
        UpdaterHooks hooks;
        hooks.forceClose = [this] { ++closes; };
        hooks.updateDir = work.filePath("app dir");
        hooks.tempDir = work.filePath("temp");
        auto bloc = std::make_unique<UpdaterBloc>(hooks);
        QObject::connect(bloc.get(), &bloc::BlocBase::stateChanged, bloc.get(), [this, b = bloc.get()] { states.append(b->state()); });
        return bloc;
    }

    QTemporaryDir work;
    QString record;
    QByteArray package;
    QString sha256;
    QString packageUrl;
    int closes = 0;
    QList<UpdaterState> states;
};

TEST_F(UpdaterBlocTest, AVerifiedPackageIsUnpackedPrivatelyAndItsInstallerStartedBeforeTheClientCloses)
{
    timing::ScopedTimeScale fast(0.01);
    auto bloc = makeBloc();
    bloc->add(UpdaterStartUpdate{packageUrl, sha256.toUpper()});
    ASSERT_TRUE(waitFor([&] { return closes == 1; }, 10s)) << bloc->state().errorMessage.toStdString();
    EXPECT_EQ(bloc->state().installerDownload, 1.0);
    EXPECT_EQ(bloc->state().appURL, packageUrl);
    EXPECT_TRUE(bloc->state().errorMessage.isEmpty());

    const QString folder = bloc->workDir();
    EXPECT_TRUE(folder.startsWith(work.filePath("temp")));
    // Owner only: no rights for the group or others.
    const auto rights = QFile::permissions(folder);
    EXPECT_TRUE(rights.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_EQ(int(rights & 0x00FF), 0);
    EXPECT_TRUE(QFileInfo(bloc->installerProgram()).isExecutable());
    EXPECT_FALSE(QFileInfo(QDir(folder).filePath("wendro_installer/client/readme.txt")).isExecutable());

    ASSERT_TRUE(waitFor([&] { return QFile::exists(record); }, 10s));
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString expectedDir = work.filePath("app dir");
    EXPECT_EQ(QString::fromUtf8(file.readAll()), "env=" + expectedDir + "\nZEPH_UPDATE_DIR=\"" + expectedDir + "\"\n");
    // The installer keeps its folder after the client is gone.
    bloc.reset();
    EXPECT_TRUE(QDir(folder).exists());
    QDir(folder).removeRecursively();
}

TEST_F(UpdaterBlocTest, PackagesThatFailACheckAreRefusedAndNothingIsUnpackedOrStarted)
{
    timing::ScopedTimeScale fast(0.01);
    struct Case {
        const char *name;
        QString url;
        QString sha256;
    };
    const QList<Case> cases = {
        {"wrong digest", packageUrl, QString(64, QLatin1Char('0'))},
        {"no digest", packageUrl, QString()},
        {"malformed digest", packageUrl, QStringLiteral("xyz")},
        {"foreign host", QStringLiteral("https://downloads.elsewhere.example/package.zip"), sha256},
        {"plain http to a foreign host", QStringLiteral("http://downloads.elsewhere.example/package.zip"), sha256},
        {"not a web address", QStringLiteral("file:///tmp/package.zip"), sha256},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reports->failures.clear();
        auto bloc = makeBloc();
        bloc->add(UpdaterStartUpdate{c.url, c.sha256});
        ASSERT_TRUE(waitFor([&] { return !bloc->state().errorMessage.isEmpty(); }, 10s));
        EXPECT_EQ(bloc->state().errorMessage, QStringLiteral("更新包校验失败"));
        ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); }));
        EXPECT_EQ(closes, 0);
        EXPECT_FALSE(QFile::exists(record));
        EXPECT_FALSE(reports->failures.isEmpty());
        if (!bloc->workDir().isEmpty()) {
            EXPECT_FALSE(QDir(bloc->workDir()).exists("wendro_installer"));
        }
    }
}

TEST_F(UpdaterBlocTest, AFailedDownloadShowsTheTimeOutHeadlineAndStops)
{
    auto bloc = makeBloc();
    bloc->add(UpdaterStartUpdate{packageUrl + "-missing", sha256});
    ASSERT_TRUE(waitFor([&] { return !bloc->state().errorMessage.isEmpty(); }, 10s));
    EXPECT_EQ(bloc->state().errorMessage, QStringLiteral("下载超时"));
    EXPECT_EQ(closes, 0);
}

TEST_F(UpdaterBlocTest, ProgressOnlyRisesAndAnUnknownLengthIsIndeterminate)
{
    auto bloc = makeBloc();
    bloc->add(UpdaterDownloadProgress{0, false});
    for (double p : {0.2, 0.5, 0.4, 0.6}) {
        bloc->add(UpdaterDownloadProgress{p, true});
    }
    ASSERT_EQ(states.size(), 4);
    EXPECT_TRUE(states[0].indeterminate);
    EXPECT_EQ(states[1].installerDownload, 0.2);
    EXPECT_FALSE(states[1].indeterminate);
    EXPECT_EQ(states[2].installerDownload, 0.5);
    EXPECT_EQ(states[3].installerDownload, 0.6);
}

TEST(UpdaterState, PercentTextRoundsAndSaysOneHundredWithoutASpaceWhenDone)
{
    const QList<std::pair<double, QString>> cases = {{0.5, "50 %"}, {0.99995, "100%"}, {0.996, "100 %"}, {0.0, "0 %"}, {0.004, "0 %"}};
    for (const auto &[progress, text] : cases) {
        UpdaterState state;
        state.installerDownload = progress;
        EXPECT_EQ(state.percentText(), text) << progress;
    }
}

TEST(UpdatePackageCheck, AllowsHttpsOnTheUpdateHostsAndLoopbackHttpOnlyWhenLocal)
{
    const UpdatePackageCheck local({"update.example", " CDN.example "}, true);
    const UpdatePackageCheck remote({"update.example"}, false);
    EXPECT_TRUE(local.isAllowedUrl(QUrl("https://update.example/a.zip")));
    EXPECT_TRUE(local.isAllowedUrl(QUrl("https://cdn.example/a.zip")));
    EXPECT_TRUE(local.isAllowedUrl(QUrl("http://127.0.0.1:8080/a.zip")));
    EXPECT_FALSE(local.isAllowedUrl(QUrl("http://update.example/a.zip")));
    EXPECT_FALSE(local.isAllowedUrl(QUrl("https://update.example.evil/a.zip")));
    EXPECT_FALSE(local.isAllowedUrl(QUrl("https://user@update.example/a.zip")));
    EXPECT_FALSE(remote.isAllowedUrl(QUrl("http://127.0.0.1:8080/a.zip")));
    EXPECT_TRUE(remote.isAllowedUrl(QUrl("https://update.example/a.zip")));
    EXPECT_FALSE(remote.isAllowedUrl(QUrl("")));
}

} // namespace
} // namespace zeph
