#include "platform/login_record_store.h"
#include "platform/secret_sealer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <thread>

using namespace platform;

namespace {

int modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

TEST(SecretSealer, OpensOnlyWhatItsOwnKeySealedIntact)
{
    QTemporaryDir dir;
    SecretSealer sealer(dir.filePath("wendro"));
    SecretSealer other(dir.filePath("other"));
    const QByteArray secret = "{\"token\":\"abc\"}";
    const auto sealed = sealer.seal(secret);
    ASSERT_TRUE(sealed);
    EXPECT_NE(*sealer.seal(secret), *sealed) << "a fresh nonce per seal";
    EXPECT_FALSE(sealed->contains("token"));

    QByteArray flipped = *sealed;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x01);
    QByteArray header = *sealed;
    header[2] = '\x02';
    const struct {
        const char *name;
        QByteArray input;
        std::optional<QByteArray> expected;
    } cases[] = {
        {"round trip", *sealed, secret},
        {"flipped byte", flipped, std::nullopt},
        {"truncated", sealed->left(sealed->size() - 1), std::nullopt},
        {"header only", sealed->left(3), std::nullopt},
        {"other version", header, std::nullopt},
        {"plain text", secret, std::nullopt},
        {"empty", QByteArray(), std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(sealer.unseal(c.input), c.expected) << c.name;
    }
    EXPECT_EQ(other.unseal(*sealed), std::nullopt) << "other key";
    EXPECT_EQ(sealer.unseal(*sealer.seal(QByteArray())), QByteArray()) << "empty secret";

    EXPECT_EQ(modeOf(dir.filePath("wendro")), 0700);
    EXPECT_EQ(modeOf(sealer.keyPath()), 0600);
    EXPECT_EQ(QFileInfo(sealer.keyPath()).size(), 32);
}

TEST(SecretSealer, ProcessesStartingTogetherShareOneKeyAndADamagedKeyIsReplaced)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("wendro");
    std::optional<QByteArray> sealedA;
    std::optional<QByteArray> sealedB;
    std::thread a([&] { SecretSealer s(folder); sealedA = s.seal("a"); });
    std::thread b([&] { SecretSealer s(folder); sealedB = s.seal("b"); });
    a.join();
    b.join();
    ASSERT_TRUE(sealedA && sealedB);
    SecretSealer later(folder);
    EXPECT_EQ(later.unseal(*sealedA), QByteArray("a"));
    EXPECT_EQ(later.unseal(*sealedB), QByteArray("b"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"seal.key"}) << "no temporary files left";

    writeFile(later.keyPath(), "short");
    SecretSealer fresh(folder);
    const auto sealed = fresh.seal("c");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(SecretSealer(folder).unseal(*sealed), QByteArray("c"));
    EXPECT_EQ(QFileInfo(fresh.keyPath()).size(), 32);
    EXPECT_EQ(modeOf(fresh.keyPath()), 0600);
}

TEST(LoginRecordStore, KeepsTheRecordSealedAndReadsEarlierPlainValues)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("config/wendro");
    LoginRecordStore store(folder);
    EXPECT_EQ(store.fetchLoginInfo(), "") << "nothing stored";
    EXPECT_TRUE(store.deleteLoginInfo()) << "nothing to delete is fine";

    const QString record = QStringLiteral("{\"uid\":\"10001\",\"name\":\"李\"}");
    store.persistLoginInfo(record);
    EXPECT_EQ(store.fetchLoginInfo(), record);
    EXPECT_EQ(LoginRecordStore(folder).fetchLoginInfo(), record) << "a later run reads it";
    EXPECT_EQ(modeOf(store.recordPath()), 0600);
    EXPECT_EQ(modeOf(folder), 0700);
    QFile file(store.recordPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    file.close();
    EXPECT_FALSE(QByteArray::fromBase64(stored).contains("10001")) << "sealed, not plain";

    store.persistLoginInfo("");
    EXPECT_EQ(store.fetchLoginInfo(), record) << "an empty text keeps the record";

    // An earlier version stored the Base64 of the plain text: read it, seal it again at once.
    writeFile(store.recordPath(), record.toUtf8().toBase64());
    EXPECT_EQ(store.fetchLoginInfo(), record);
    QFile resealed(store.recordPath());
    ASSERT_TRUE(resealed.open(QIODevice::ReadOnly));
    const QByteArray again = resealed.readAll();
    EXPECT_FALSE(QByteArray::fromBase64(again).contains("10001"));
    EXPECT_EQ(store.fetchLoginInfo(), record);

    EXPECT_TRUE(store.deleteLoginInfo());
    EXPECT_FALSE(QFile::exists(store.recordPath()));
    EXPECT_EQ(store.fetchLoginInfo(), "");
}

TEST(LoginRecordStore, UnreadableValuesGiveTheEmptyText)
{
    QTemporaryDir dir;
    SecretSealer sealer(dir.filePath("a"));
    SecretSealer other(dir.filePath("b"));
    const struct {
        const char *name;
        QByteArray stored;
    } cases[] = {
        {"empty", ""},
        {"blank", " \n"},
        {"not Base64", "%%%not base64%%%"},
        {"invalid UTF-8", QByteArray("\xff\xfe\xfd").toBase64()},
        {"sealed with another key", other.seal("{}")->toBase64()},
    };
    for (const auto &c : cases) {
        const StoredLoginValue value = LoginRecordStore::decode(c.stored, sealer);
        EXPECT_EQ(value.text, "") << c.name;
        EXPECT_FALSE(value.legacy) << c.name;
    }
}
