#include "etc/helpers/clipboard_service.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace zeph {
namespace {

ClipboardService::Notifier &notifier()
{
    static ClipboardService::Notifier instance;
    return instance;
}

} // namespace

void ClipboardService::setNotifier(Notifier value) { notifier() = std::move(value); }

bool ClipboardService::copy(const QString &text, bool notification, const QString &notificationString)
{
    QClipboard *clipboard = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::clipboard()
        : nullptr;
    bool ok = false;
    if (clipboard) {
        clipboard->setText(text);
        ok = clipboard->text() == text;
    }
    if (notification && notifier())
        notifier()(ok, ok ? notificationString : QStringLiteral("复制失败"));
    return ok;
}

bool ClipboardService::copyFiles(const QStringList &paths)
{
    QClipboard *clipboard = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::clipboard()
        : nullptr;
    if (!clipboard || paths.isEmpty())
        return false;
    QList<QUrl> urls;
    QByteArray copied("copy");
    for (const QString &path : paths) {
        if (path.isEmpty())
            return false;
        const QUrl url = QUrl::fromLocalFile(path);
        urls.append(url);
        copied += '\n' + url.toEncoded();
    }
    auto *mime = new QMimeData;
    mime->setUrls(urls);
    mime->setData(QStringLiteral("x-special/gnome-copied-files"), copied);
    clipboard->setMimeData(mime);
    const QMimeData *now = clipboard->mimeData();
    return now && now->urls() == urls;
}

PasteboardData ClipboardService::readFilesOrTextFromClipboard()
{
    PasteboardData data;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return data;
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (!mime)
        return data;
    if (mime->hasImage()) {
        const QImage image = qvariant_cast<QImage>(mime->imageData());
        if (!image.isNull()) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            data.image = bytes;
        }
    }
    if (mime->hasText())
        data.text = mime->text();
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile())
            data.files.append(url.toLocalFile());
    }
    return data;
}

} // namespace zeph
