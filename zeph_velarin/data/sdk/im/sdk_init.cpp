#include "data/sdk/im/sdk_init.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace zeph {
namespace {

QString g_pathOverride;
void *g_handle = nullptr; // opened once, never closed

void *dylib()
{
    if (g_handle == nullptr) {
        const QString path = corvaneLibraryPath();
        void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char *why = dlerror();
            throw BridgeError(QStringLiteral("failed to open the engine library %1: %2")
                                  .arg(path, QString::fromLocal8Bit(why != nullptr ? why : "unknown error")));
        }
        g_handle = handle;
    }
    return g_handle;
}

} // namespace

QString corvaneLibraryFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("corvane.dll");
#else
    return QStringLiteral("libcorvane.so");
#endif
}

QString corvaneLibraryPath()
{
    if (!g_pathOverride.isEmpty()) {
        return g_pathOverride;
    }
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(corvaneLibraryFileName());
}

void setCorvaneLibraryPathForTesting(const QString &path)
{
    g_pathOverride = path;
}

std::unique_ptr<CorvaneImpl> initSDK()
{
    void *handle = dylib();
    auto wire = std::make_unique<CorvaneWire>([handle](const char *name) { return dlsym(handle, name); });
    return std::make_unique<CorvaneImpl>(std::make_unique<CorvanePlatform>(std::move(wire)));
}

} // namespace zeph
