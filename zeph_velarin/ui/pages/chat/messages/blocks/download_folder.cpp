#include "ui/pages/chat/messages/blocks/download_folder.h"

#include "etc/toast/toast_service.h"
#include "service/path/path_service.h"

#include <QDir>

namespace zeph {
namespace {

std::function<QString()> &systemLookup()
{
    static std::function<QString()> lookup;
    return lookup;
}

} // namespace

void setSystemDownloadFolderForTest(std::function<QString()> lookup)
{
    systemLookup() = std::move(lookup);
}

QString messageDownloadFolder()
{
    const QString system = systemLookup() ? systemLookup()() : PathService().downloadDirPath();
    if (!system.isEmpty()) {
        QDir().mkpath(system); // the engine places the file inside an existing folder
        return system;
    }
    ToastService::info(QStringLiteral("无法获取下载文件夹"));
    const QString sandbox = PathService().sandboxDirPath();
    const QString folder = sandbox.isEmpty() ? QDir::temp().filePath(QStringLiteral("wendro_download"))
                                             : QDir(sandbox).filePath(QStringLiteral("download"));
    QDir().mkpath(folder);
    return folder;
}

} // namespace zeph
