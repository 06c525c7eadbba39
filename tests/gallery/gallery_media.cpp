#include "gallery_media.h"

#include "gallery_sheet.h"

#include "data/models/image_size_fit.h"

#include "ui/pages/chat/messages/blocks/image/media_image_cache.h"
#include "ui/pages/chat/messages/blocks/invite/expired_invite_content.h"
#include "ui/pages/chat/messages/blocks/invite/invite_content.h"
#include "ui/pages/chat/messages/blocks/invite/invite_message_wrapper.h"
#include "ui/pages/chat/messages/blocks/invite/message_invite_block.h"
#include "ui/pages/chat/messages/image_viewer/fitted_image_preview.h"
#include "ui/pages/chat/messages/image_viewer/zooming_image_view.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;

namespace {

enum class Stage { absent, downloading, ready, uploading, failedReady, failedMissing };
const QStringList kStages{"absent", "downloading", "ready", "uploading (sending)", "failed, ready", "failed, missing"};

QString picture(const QTemporaryDir &dir, const QString &name, QSize size, QColor from, QColor to)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(image.rect(), g);
    p.setPen(QPen(Qt::white, std::max(2, size.width() / 60)));
    p.drawEllipse(QRectF(size.width() * 0.3, size.height() * 0.25, size.width() * 0.4, size.height() * 0.5));
    p.end();
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

/// Decodes every picture the rows will ask for, so the sheet shows them at once.
void warm(const QString &path, QSizeF pixel)
{
    bool done = false;
    QObject receiver;
    MediaImageCache::instance().request(path, ImageSizeFitExt::cacheSize(pixel), &receiver,
                                        [&](const MediaImageCache::Result &) { done = true; });
    for (int i = 0; i < 200 && !done; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

void setCommon(MessageCommon &m, const QString &id, Stage stage)
{
    m.id = id;
    m.senderUid = QStringLiteral("g1");
    m.timestamp = QDateTime(QDate(2024, 5, 1), QTime(9, 30)).toMSecsSinceEpoch() * 1000;
    m.state = stage == Stage::uploading ? MessageStatus::sending
        : (stage == Stage::failedReady || stage == Stage::failedMissing) ? MessageStatus::failed
                                                                          : MessageStatus::success;
    m.fromSelf = stage == Stage::uploading || stage == Stage::failedReady || stage == Stage::failedMissing;
}

template <class Attachment>
void setFile(Attachment &a, Stage stage, const QString &path)
{
    a.fileSize = 3 * 1024 * 1024 + 512 * 1024;
    switch (stage) {
    case Stage::absent:
        a.fileKey = QStringLiteral("k");
        break;
    case Stage::downloading:
        a.fileKey = QStringLiteral("k");
        a.progress = 0.45;
        break;
    case Stage::ready:
        a.fileKey = QStringLiteral("k");
        a.originPath = path;
        a.progress = 1;
        break;
    case Stage::uploading:
        a.originPath = path;
        a.progress = 0.6;
        break;
    case Stage::failedReady:
        a.originPath = path;
        a.progress = 1;
        break;
    case Stage::failedMissing:
        break;
    }
}

Message imageAt(Stage stage, const QString &path)
{
    ImageMessage m;
    setCommon(m, QStringLiteral("i%1").arg(int(stage)), stage);
    m.attachment.width = 320;
    m.attachment.height = 200;
    switch (stage) {
    case Stage::absent:
        m.attachment.fileKey = QStringLiteral("k"); // nothing fetched yet: the loading animation
        break;
    case Stage::downloading:
        m.attachment.fileKey = QStringLiteral("k");
        m.attachment.thumbnailFilePath = path;
        m.attachment.progress = 0.45;
        break;
    case Stage::failedMissing:
        m.attachment.thumbnailFilePath = path + QStringLiteral(".gone");
        break;
    default:
        m.attachment.thumbnailFilePath = path;
        m.attachment.originFilePath = path;
        m.attachment.progress = stage == Stage::uploading ? 0.6 : 1;
        break;
    }
    return Message(m);
}

Message videoAt(Stage stage, const QString &path, const QString &frame)
{
    VideoMessage m;
    setCommon(m, QStringLiteral("v%1").arg(int(stage)), stage);
    m.name = QStringLiteral("clip.mp4");
    setFile(m.attachment, stage, path);
    m.attachment.width = 160;
    m.attachment.height = 90;
    m.attachment.firstFramePath = frame;
    return Message(m);
}

Message audioAt(Stage stage, const QString &path)
{
    AudioMessage m;
    setCommon(m, QStringLiteral("a%1").arg(int(stage)), stage);
    m.name = QStringLiteral("周末开黑语音记录.mp3");
    setFile(m.attachment, stage, path);
    return Message(m);
}

Message fileAt(Stage stage, const QString &path)
{
    FileMessage m;
    setCommon(m, QStringLiteral("f%1").arg(int(stage)), stage);
    m.name = QStringLiteral("2024年五月活动安排与地图更新说明.pdf");
    setFile(m.attachment, stage, path);
    return Message(m);
}

Message stickerAt(Stage stage, const QString &path)
{
    StickerMessage m;
    setCommon(m, QStringLiteral("s%1").arg(int(stage)), stage);
    const bool fetched = stage != Stage::absent && stage != Stage::downloading && stage != Stage::failedMissing;
    m.attachment.path = fetched ? path : QString();
    m.attachment.sticker.localPath = path;
    return Message(m);
}

QWidget *rowOf(const Message &message, std::shared_ptr<MessageRowActions> actions = {})
{
    auto *holder = new QWidget;
    holder->setAutoFillBackground(true);
    QPalette palette = holder->palette();
    palette.setColor(QPalette::Window, QColor(0x14, 0x14, 0x14));
    holder->setPalette(palette);
    auto *row = new MessageRow(holder, MessageHoverScope::messageList, std::move(actions));
    row->bind(message, MessageRowContext{true, false, false});
    const int width = 360;
    row->setGeometry(0, 0, width, row->heightAt(width));
    holder->setFixedSize(width, row->height());
    return holder;
}

QWidget *card(QWidget *content)
{
    auto *frame = new QWidget;
    frame->setFixedSize(content->width() + 24, content->height() + 24);
    auto *wrapper = new InviteMessageWrapper(content, frame);
    wrapper->setGeometry(12, 12, content->width(), content->height());
    return frame;
}

InviteContentProps inviteProps(bool fromSelf, const QString &channel)
{
    InviteContentProps props;
    props.fromSelf = fromSelf;
    props.areaId = QStringLiteral("20001");
    props.areaName = QStringLiteral("测试区域");
    props.channelId = QStringLiteral("c1");
    props.channelName = channel;
    props.channelType = QStringLiteral("TEXT");
    return props;
}

QWidget *windowOf(QWidget *content, QSize size)
{
    auto *window = new QWidget;
    window->setFixedSize(size);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(0x0A, 0x0A, 0x0A));
    window->setPalette(palette);
    content->setParent(window);
    return window;
}

} // namespace

namespace gallery {

bool mediaSheets(const QString &out)
{
    QTemporaryDir dir;
    const QString photo = picture(dir, QStringLiteral("photo.png"), QSize(320, 200), QColor(0x2B, 0x6C, 0xB0), QColor(0xE0, 0x8E, 0x3C));
    const QString frame = picture(dir, QStringLiteral("frame.png"), QSize(160, 90), QColor(0x1E, 0x7A, 0x4C), QColor(0x10, 0x30, 0x20));
    const QString stick = picture(dir, QStringLiteral("sticker.png"), QSize(120, 120), QColor(0xE8, 0xB0, 0x20), QColor(0xC0, 0x40, 0x40));
    const QString data = dir.filePath(QStringLiteral("data.bin"));
    warm(photo, QSizeF(320, 200));
    warm(frame, QSizeF(160, 90));

    GallerySheet bubbles("Media messages 媒体消息", kStages);
    const QList<Stage> stages{Stage::absent, Stage::downloading, Stage::ready, Stage::uploading, Stage::failedReady, Stage::failedMissing};
    auto addKind = [&](const QString &label, const std::function<Message(Stage)> &make) {
        QList<std::pair<QWidget *, Drive>> cells;
        for (Stage stage : stages) {
            cells.append({rowOf(make(stage)), Drive::none});
        }
        bubbles.addRow(label, cells);
    };
    addKind("image", [&](Stage s) { return imageAt(s, photo); });
    addKind("video", [&](Stage s) { return videoAt(s, data, frame); });
    addKind("audio", [&](Stage s) { return audioAt(s, data); });
    addKind("file", [&](Stage s) { return fileAt(s, data); });
    addKind("sticker", [&](Stage s) { return stickerAt(s, stick); });
    // Let the progress bars reach their values.
    for (int i = 0; i < 40; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    bool ok = bubbles.save(out, "media_messages");

    GallerySheet invites("Invitation cards 邀请卡片", {"receiver", "sender"});
    invites.addRow("normal", {{card(new InviteContent(inviteProps(false, QStringLiteral("大厅")))), Drive::none},
                              {card(new InviteContent(inviteProps(true, QStringLiteral("大厅")))), Drive::none}});
    invites.addRow("home channel", {{card(new InviteContent(inviteProps(false, {}))), Drive::none},
                                    {card(new InviteContent(inviteProps(true, {}))), Drive::none}});
    invites.addRow("expired", {{card(new ExpiredInviteContent(320, false)), Drive::none},
                               {card(new ExpiredInviteContent(320, true)), Drive::none}});
    // Under a text whose first link carries an invitation code, in its row; the details come
    // from a stand-in lookup (the first code is known, the second has run out).
    auto stood = std::make_shared<MessageRowActions>();
    stood->invitationDetails = [](QString key, bool) -> QCoro::Task<std::optional<ChannelInvitationDetailModel>> {
        co_return ChannelInvitationDetailModel{key == QStringLiteral("OLD999") ? QStringLiteral("INVITE_EXPIRE")
                                                                                : QStringLiteral("INVITE_NORMAL"),
                                               QStringLiteral("10003"), QStringLiteral("20001"), QStringLiteral("测试区域"), {},
                                               {}, {}, {}};
    };
    auto linkRow = [stood](const QString &code, bool fromSelf) {
        TextMessage m;
        m.id = QStringLiteral("link-") + code + (fromSelf ? QStringLiteral("-self") : QString());
        m.state = MessageStatus::success;
        m.fromSelf = fromSelf;
        m.senderUid = QStringLiteral("g1");
        m.timestamp = QDateTime(QDate(2024, 5, 20), QTime(20, 15)).toMSecsSinceEpoch() * 1000;
        m.content = QStringLiteral("今晚有空吗？来我们的域看看 https://") + StringForChannelInvitation::publicWebDomains().value(0)
            + QStringLiteral("/i/") + code;
        return rowOf(Message(m), stood);
    };
    QList<QWidget *> linkRows{linkRow(QStringLiteral("ABC123"), false), linkRow(QStringLiteral("ABC123"), true),
                              linkRow(QStringLiteral("OLD999"), false), linkRow(QStringLiteral("OLD999"), true)};
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
    }
    invites.addRow("under a text's link", {{linkRows[0], Drive::none}, {linkRows[1], Drive::none}});
    invites.addRow("under a text's link, expired", {{linkRows[2], Drive::none}, {linkRows[3], Drive::none}});
    ok = invites.save(out, "media_invitations") && ok;

    const QString big = picture(dir, QStringLiteral("big.png"), QSize(1600, 1200), QColor(0x40, 0x20, 0x80), QColor(0x20, 0xA0, 0x90));
    const QSize window(600, 400);
    ImageMessage image;
    image.id = QStringLiteral("view");
    image.state = MessageStatus::success;
    image.attachment.originFilePath = big;
    image.attachment.width = 1600;
    image.attachment.height = 1200;
    image.attachment.progress = 0.5;
    auto *fitted = new FittedImagePreview(Message(image), nullptr, {}, window);
    fitted->setControls([] {}, [] {});
    auto *fittedWindow = windowOf(fitted, window);
    fitted->move((window.width() - fitted->width()) / 2, (window.height() - fitted->height()) / 2);
    // A small picture at its own size, complete: no strip, the controls under it.
    const QString small = picture(dir, QStringLiteral("small.png"), QSize(64, 48), QColor(0x30, 0x50, 0xD0), QColor(0x30, 0x50, 0xD0));
    ImageMessage smallImage = image;
    smallImage.attachment.originFilePath = small;
    smallImage.attachment.width = 64;
    smallImage.attachment.height = 48;
    smallImage.attachment.progress = 1;
    auto *smallFitted = new FittedImagePreview(Message(smallImage), nullptr, {}, window);
    smallFitted->setControls([] {}, [] {});
    auto *smallWindow = windowOf(smallFitted, window);
    smallFitted->move((window.width() - smallFitted->width()) / 2, (window.height() - smallFitted->height()) / 2);
    auto *zooming = new ZoomingImageView(big, QSizeF(1600, 1200), Message(image), {}, {});
    zooming->setWindowSize(window);
    auto *zoomingWindow = windowOf(zooming, window);
    zooming->move(12, 72);
    auto *zoomed = new ZoomingImageView(big, QSizeF(1600, 1200), Message(image), {}, {});
    zoomed->setWindowSize(window);
    auto *zoomedWindow = windowOf(zoomed, window);
    zoomed->move(12, 72);
    GallerySheet viewers("Image viewer 图片查看",
                         {"fitted preview, loading", "fitted preview, small", "zooming: first fit", "zooming: zoomed in, label"});
    viewers.addRow("600 x 400 window", {{fittedWindow, Drive::none},
                                        {smallWindow, Drive::none},
                                        {zoomingWindow, Drive::none},
                                        {zoomedWindow, Drive::none}});
    viewers.adjustSize();
    viewers.show();
    QCoreApplication::processEvents();
    zoomed->addScale(1);
    zoomed->addScale(1);
    ok = viewers.save(out, "media_image_viewer") && ok;
    return ok;
}

} // namespace gallery
