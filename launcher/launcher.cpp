#include "launcher/launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>

namespace launcher {

Launcher::Launcher(QString ownFolder, Hooks hooks)
    : m_folder(std::move(ownFolder))
    , m_hooks(std::move(hooks))
{
}

QString Launcher::clientProgram() const
{
    // By absolute path from the launcher's own folder: never the working folder or the search path.
    return QDir(m_folder).absoluteFilePath(QString::fromLatin1(kClientName));
}

bool Launcher::networkSelfTest()
{
    QTcpServer server;
    const bool listening = server.listen(QHostAddress::LocalHost, 0);
    server.close();
    return listening;
}

bool Launcher::startMainProgram()
{
    const QString program = clientProgram();
    if (!QFileInfo(program).isExecutable()) {
        return false;
    }
    return m_hooks.start && m_hooks.start(program);
}

void Launcher::repairNetworkStack()
{
    if (networkSelfTest()) {
        return; // the network stack is not the cause
    }
    if (m_hooks.log) {
        m_hooks.log(QStringLiteral("network stack self-test failed; repair not available on this platform"));
    }
}

int Launcher::run()
{
    if (startMainProgram()) {
        return 0;
    }
    repairNetworkStack();
    if (startMainProgram()) {
        return 0;
    }
    if (m_hooks.tell) {
        m_hooks.tell(QStringLiteral("无法启动 Wendro"),
                     QStringLiteral("无法启动 %1，请重新安装 Wendro。").arg(QDir::toNativeSeparators(clientProgram())));
    }
    return 1;
}

} // namespace launcher
