#pragma once

#include "standin_script.h"

#include "electron_webview_runner/ipc_line_buffer.h"
#include "json_qt/json_qt.h"

#include <QFile>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>

class QNetworkAccessManager;
class QWebSocket;
class QWebSocketServer;

namespace standin {

class StandinWindow;

/// The stand-in runner: the channel side of the runner contract (WebSocket on 127.0.0.1 or the
/// two exchange files), one window per CREATE_WINDOW, HIDE_WINDOW, CLOSE, and reports of the
/// windows' geometry (UPDATE_WINDOW) and navigations (URL_WILL_CHANGE).
class StandinRunner final : public QObject {
    Q_OBJECT
public:
    StandinRunner(const QProcessEnvironment &environment, StandinScript script, QObject *parent = nullptr);

    /// False when the channel cannot be opened (the process should end).
    bool start();

private:
    bool startFiles();
    void listen();
    void sayHello();
    void readFile();
    void handleMessage(const QByteArray &utf8);
    void createWindow(const json_qt::Json &data);
    void report(QList<json_qt::Json> messages);
    void write(const QByteArray &bytes);
    void pumpWrites();

    QProcessEnvironment m_environment;
    StandinScript m_script;
    QString m_token;
    bool m_fileMode = false;
    QPointer<QWebSocketServer> m_server;
    QPointer<QWebSocket> m_client;
    QFile m_out;
    QString m_inPath;
    qint64 m_inOffset = 0;
    webview_runner::IpcLineBuffer m_lines;
    QList<QPointer<StandinWindow>> m_windows;
    QNetworkAccessManager *m_network = nullptr;
    QList<QByteArray> m_writeQueue;
    bool m_writing = false;
};

} // namespace standin
