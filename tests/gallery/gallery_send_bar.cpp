#include "gallery_send_bar.h"

#include "gallery_sheet.h"

#include "app_theme/app_colors.h"
#include "data/data/session_context.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "service/video_frame/video_frame_source.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/confirm_widget.h"
#include "ui/pages/chat/send_bar/area_send_bar_wrapper.h"
#include "ui/pages/chat/send_bar/dialog/send_file_confirm.h"
#include "ui/pages/chat/send_bar/dialog/send_file_confirm_content.h"
#include "ui/pages/chat/send_bar/message_sender_bar_wrapper.h"
#include "ui/pages/chat/send_bar/send_bar.h"
#include "ui/pages/chat/send_bar/send_bar_button.h"
#include "ui/pages/chat/send_bar/send_bar_install.h"
#include "ui/pages/chat/send_bar/send_bar_item_container.h"
#include "ui/pages/chat/send_bar/send_bar_notice.h"
#include "ui/pages/chat/send_bar/send_bar_tag.h"
#include "ui/pages/chat/send_bar/send_bar_tooltip.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace zeph;

namespace gallery {

namespace {

/// A frame source that draws a still instead of running the video program.
class DrawnFrames final : public VideoFrameSource {
public:
    explicit DrawnFrames(QString folder) : m_folder(std::move(folder)) {}
    QString generateRandomTempPath() override { return m_folder + QStringLiteral("/frame.png"); }
    QCoro::Task<QString> firstFrame(QString, QString outputPath) override
    {
        QImage frame(1280, 720, QImage::Format_RGB32);
        frame.fill(QColor(0x2B, 0x4A, 0x6F));
        QPainter painter(&frame);
        painter.setBrush(QColor(0xF5, 0xC2, 0x42));
        painter.drawEllipse(QPoint(640, 360), 180, 180);
        painter.end();
        frame.save(outputPath);
        co_return outputPath;
    }

private:
    QString m_folder;
};

QWidget *sendBarFramed(QWidget *bar, int width = 640)
{
    auto *box = new QWidget;
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(app_theme::AppColors::window));
    box->setPalette(palette);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    box->setFixedWidth(width);
    return box;
}

SendBar *areaBar(const SendBarExtras &views, SenderBloc &sender, RichEditingController &controller, SenderMode mode)
{
    SendBar::Props props;
    props.pieces = views.bar;
    props.controller = &controller;
    props.sender = &sender;
    props.hintText = AreaSendBarWrapper::hintFor(mode, QStringLiteral("大厅"));
    props.baseHint = AreaSendBarWrapper::hintFor(SenderMode::text, QStringLiteral("大厅"));
    props.showMusicBot = true;
    props.mentionsEnabled = true;
    return new SendBar(props);
}

} // namespace

bool sendBarSheet(const QString &out)
{
    auto *sheet = new GallerySheet(QStringLiteral("Send bar"), {QStringLiteral("bar")});
    auto *holders = new QObject(sheet);
    // The bars hold the composer's views, as the application's pages give them.
    const SendBarExtras views = sendBarExtras(SessionContext::application());

    auto *textSender = new SenderBloc(SessionContext::application(), holders);
    auto *empty = new RichEditingController(holders);
    sheet->addRow(QStringLiteral("channel, text mode, empty"), {{sendBarFramed(areaBar(views, *textSender, *empty, SenderMode::text)), Drive::none}});

    auto *typed = new RichEditingController(holders);
    sheet->addRow(QStringLiteral("channel, typed"),
                  {{sendBarFramed(areaBar(views, *textSender, *typed, SenderMode::text)), Drive::none}});

    auto *lines = new RichEditingController(holders);
    QString body;
    for (int i = 1; i <= 7; ++i) {
        body += QStringLiteral("第 %1 行\n").arg(i);
    }
    sheet->addRow(QStringLiteral("channel, taller than the limit"),
                  {{sendBarFramed(areaBar(views, *textSender, *lines, SenderMode::text)), Drive::none}});

    auto *musicSender = new SenderBloc(SessionContext::application(), holders);
    musicSender->add(SenderModeChanged{SenderMode::music});
    auto *musicColumn = new QWidget;
    auto *musicLayout = new QVBoxLayout(musicColumn);
    musicLayout->setContentsMargins(10, 0, 0, 0);
    // The hint as the switcher shows it while the guide step is at most 2.
    auto *tooltip = new SendBarTooltip;
    tooltip->setFixedSize(tooltip->sizeHint());
    musicLayout->addWidget(tooltip, 0, Qt::AlignLeft);
    musicLayout->addWidget(areaBar(views, *musicSender, *new RichEditingController(holders), SenderMode::music));
    sheet->addRow(QStringLiteral("channel, music mode + hint"), {{sendBarFramed(musicColumn), Drive::none}});

    auto *chatSender = new SenderBloc(SessionContext::application(), holders);
    chatSender->add(SenderModeChanged{SenderMode::chat});
    sheet->addRow(QStringLiteral("channel, chat mode"),
                  {{sendBarFramed(areaBar(views, *chatSender, *new RichEditingController(holders), SenderMode::chat)), Drive::none}});

    MessageSenderBarWrapper::Props direct;
    direct.uid = QStringLiteral("10002");
    direct.nameOf = [](const QString &) { return QStringLiteral("路人乙"); };
    direct.bar.controller = new RichEditingController(holders);
    direct.bar.sender = new SenderBloc(SessionContext::application(), holders);
    direct.bar.pieces = views.bar;
    direct.restricted = views.restricted;
    sheet->addRow(QStringLiteral("direct chat"), {{sendBarFramed(new MessageSenderBarWrapper(direct)), Drive::none}});
    MessageSenderBarWrapper::Props blocked = direct;
    blocked.isBlocked = [](const QString &) { return true; };
    sheet->addRow(QStringLiteral("direct chat, blocked (stand-in)"), {{sendBarFramed(new MessageSenderBarWrapper(blocked)), Drive::none}});
    sheet->addRow(QStringLiteral("channel-blocked (stand-in)"),
                  {{sendBarFramed(new SendBarNotice(QStringLiteral("你的身份组无法在该频道发言"))), Drive::none}});

    auto *tagRow = new QWidget;
    auto *tagLayout = new QHBoxLayout(tagRow);
    tagLayout->setContentsMargins(10, 6, 10, 6);
    auto *tagText = new QLabel(QStringLiteral("重要消息"));
    tagText->setStyleSheet(QStringLiteral("color:#DCDCDC;"));
    tagLayout->addWidget(new SendBarTag({tagText}, [] {}));
    auto *itemText = new QLabel(QStringLiteral("文件"));
    itemText->setStyleSheet(QStringLiteral("color:#DCDCDC;"));
    tagLayout->addWidget(new SendBarItemContainer({itemText, new SendBarButton(SendBarButtonKind::file, {})}));
    tagLayout->addWidget(new SendBarButton(SendBarButtonKind::openRichEditor, {}));
    tagLayout->addWidget(new SendBarButton(SendBarButtonKind::closeRichEditor, {}));
    tagLayout->addStretch(1);
    sheet->addRow(QStringLiteral("tag, add-on item, editor buttons"), {{sendBarFramed(tagRow), Drive::none}});

    // The bars load their conversation's draft after the first frame; the typed texts come after.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    typed->setText(QStringLiteral("今晚八点开黑，(met)All(met) 记得上线"));
    lines->setText(body.trimmed());
    // Laid out at their real width first, so the fields measure their lines there.
    sheet->adjustSize();
    sheet->show();
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    sheet->hide();
    const bool ok = sheet->save(out, QStringLiteral("send_bar"));
    delete sheet;
    return ok;
}

bool sendFileConfirmSheet(const QString &out)
{
    QTemporaryDir dir;
    const auto frames = std::make_shared<DrawnFrames>(dir.path());
    const QString image = dir.filePath(QStringLiteral("zeph_temp1797554756520000.webp"));
    QImage picture(1600, 900, QImage::Format_RGB32);
    picture.fill(QColor(0x30, 0x30, 0x30));
    {
        QPainter painter(&picture);
        painter.setBrush(QColor(0x4F, 0xA1, 0xED));
        painter.drawRect(200, 150, 1200, 600);
    }
    picture.save(image, "WEBP");
    auto bytesFile = [&](const QString &name, qint64 bytes) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.resize(bytes);
        return file.fileName();
    };
    const QString video = bytesFile(QStringLiteral("clip.mp4"), 3 * 1024 * 1024 + 512 * 1024);
    const QString audio = bytesFile(QStringLiteral("voice-note.m4a"), 1536);
    const QString longName = bytesFile(QStringLiteral("2026年度第四季度区域活动总结与下季度计划-final-v3.pdf"), 2048);

    auto *sheet = new GallerySheet(QStringLiteral("File confirmation"), {QStringLiteral("dialog")});
    // The content on the basic dialog's panel, 350 px wide as the dialog shows it.
    auto dialog = [](QWidget *content, int margin = 0) {
        auto *panel = new QWidget;
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(app_theme::AppColors::panel));
        panel->setPalette(palette);
        auto *layout = new QVBoxLayout(panel);
        layout->setContentsMargins(margin, margin, margin, margin);
        layout->addWidget(content);
        panel->setFixedWidth(350);
        return panel;
    };
    for (const QString &path : {image, video, audio, longName}) {
        auto *content = new SendFileConfirmContent(path, QFileInfo(path).fileName(), frames, {}, {});
        sheet->addRow(sendFileTitle(path), {{dialog(content), Drive::none}});
    }
    // The video frame arrives a moment later.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
    }
    auto *oversize = new ui::ConfirmWidget({.title = QStringLiteral("文件大小超过限制"),
                                            .content = fileOversizeContent(),
                                            .confirmText = QStringLiteral("申请认证")});
    for (QWidget *button : {static_cast<QWidget *>(oversize->cancelButton()), static_cast<QWidget *>(oversize->confirmButton())}) {
        if (button) {
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
    }
    sheet->addRow(QStringLiteral("oversize"), {{dialog(oversize, 20), Drive::none}});
    const bool ok = sheet->save(out, QStringLiteral("send_file_confirm"));

    delete sheet;
    return ok;
}

} // namespace gallery
