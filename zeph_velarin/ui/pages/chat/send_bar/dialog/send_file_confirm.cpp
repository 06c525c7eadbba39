#include "ui/pages/chat/send_bar/dialog/send_file_confirm.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "data/models/file_size_text.h"
#include "service/file/string_file_type_extension.h"
#include "service/video_frame/video_frame_source.h"
#include "ui/boxed_rows/boxed_text.h"
#include "ui/dialogs/confirm_widget.h"
#include "ui/dialogs/dialog_presenters.h"
#include "ui/dialogs/dialog_route.h"
#include "ui/text_and_icons/fixed_icon.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zeph {

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace {

constexpr int kPreviewMax = 400;
constexpr int kNameTail = 10;

QLabel *textLabel(const QString &text, const AppTextStyle &style)
{
    auto *label = new QLabel(text);
    label->setFont(style.font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.color);
    label->setPalette(palette);
    return label;
}

/// A one-line text cut with an ellipsis to the width it gets.
class ElidingLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    }
};

} // namespace

QString sendFileTitle(const QString &fileName)
{
    if (StringFileTypeExtension::isAudio(fileName)) {
        return QStringLiteral("发送音频");
    }
    if (StringFileTypeExtension::isImage(fileName)) {
        return QStringLiteral("发送图片");
    }
    if (StringFileTypeExtension::isVideo(fileName)) {
        return QStringLiteral("发送视频");
    }
    return QStringLiteral("发送文件");
}

// ---- icon ----

FilePreviewIcon::FilePreviewIcon(PreviewType type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
{
    setObjectName(QStringLiteral("FilePreviewIcon"));
    setFixedSize(48, 48);
}

QString FilePreviewIcon::iconSource(PreviewType type)
{
    switch (type) {
    case PreviewType::music:
        return QStringLiteral("assets/vectors/chat/preview_music.svg");
    case PreviewType::video:
        return QStringLiteral("assets/vectors/chat/preview_video.svg");
    case PreviewType::file:
        break;
    }
    return QStringLiteral("assets/vectors/chat/preview_file.svg");
}

void FilePreviewIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 6, 6);
    painter.fillPath(box, QColor::fromRgba(AppColors::raised));
    ui::FixedIconProps props;
    props.source = iconSource(m_type);
    props.size = 32;
    props.stateImages = true; // the file's own colour
    ui::FixedIcon::paint(painter, QPointF(8, 8), props);
}

// ---- name and size lines ----

std::pair<QString, QString> FilePreviewFileName::split(const QString &name)
{
    if (name.size() < kNameTail) {
        return {name, QString()};
    }
    return {name.left(name.size() - kNameTail), name.right(kNameTail)};
}

FilePreviewFileName::FilePreviewFileName(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(22);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const auto style = AppTextStyle::of(14, 400, AppColors::textStandard);
    const auto [head, tail] = split(name);
    m_head = new ElidingLabel(head);
    m_head->setFont(style.font());
    QPalette palette = m_head->palette();
    palette.setColor(QPalette::WindowText, style.color);
    m_head->setPalette(palette);
    m_head->setObjectName(QStringLiteral("FilePreviewFileNameHead"));
    m_head->setMinimumWidth(0);
    m_head->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_head->setProperty("fullText", head);
    row->addWidget(m_head, 1);
    if (!tail.isEmpty()) {
        m_tail = textLabel(tail, style);
        m_tail->setObjectName(QStringLiteral("FilePreviewFileNameTail"));
        row->addWidget(m_tail);
        m_head->setMaximumWidth(QFontMetrics(style.font()).horizontalAdvance(head) + 1);
        row->addStretch(0);
    }
}

QString FilePreviewFileName::headText() const
{
    return m_head->property("fullText").toString();
}

QString FilePreviewFileName::tailText() const
{
    return m_tail ? m_tail->text() : QString();
}

FilePreviewFileSize::FilePreviewFileSize(QString path, QWidget *parent)
    : QWidget(parent)
    , m_path(std::move(path))
    , m_label(textLabel(fileSizeText(0), AppTextStyle::of(12, 400, AppColors::textSecondary)))
{
    setFixedHeight(20);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_label);
    row->addStretch(1);
}

QString FilePreviewFileSize::text() const
{
    return m_label->text();
}

void FilePreviewFileSize::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_read) {
        m_read = true;
        m_label->setText(fileSizeText(QFileInfo(m_path).size()));
    }
}

// ---- preview ----

QSize FilePreview::fitted(QSize size, int maxWidth)
{
    if (!size.isValid() || size.isEmpty()) {
        return {};
    }
    const int width = std::min(kPreviewMax, maxWidth);
    if (size.width() <= width && size.height() <= kPreviewMax) {
        return size;
    }
    return size.scaled(width, kPreviewMax, Qt::KeepAspectRatio);
}

FilePreview::FilePreview(const QString &path, const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FilePreview"));
    const bool image = StringFileTypeExtension::isImage(name);
    const bool video = !image && StringFileTypeExtension::isVideo(name);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(6);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    lines->addWidget(new FilePreviewFileName(name));
    lines->addWidget(new FilePreviewFileSize(path));
    if (image || video) {
        m_picture = new QLabel;
        m_picture->setObjectName(QStringLiteral("FilePreviewPicture"));
        m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        column->addWidget(m_picture);
        column->addLayout(lines);
        if (image) {
            loadImage(path);
        } else {
            QCoro::connect(loadVideoFrame(path), this, [] {});
        }
        return;
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    m_icon = new FilePreviewIcon(StringFileTypeExtension::isAudio(name) ? PreviewType::music : PreviewType::file);
    row->addWidget(m_icon);
    row->addLayout(lines, 1);
    column->addLayout(row);
}

QSize FilePreview::pictureSize() const
{
    if (!m_picture) {
        return {};
    }
    const QPixmap pixmap = m_picture->pixmap();
    return pixmap.isNull() ? QSize() : pixmap.size();
}

void FilePreview::loadImage(const QString &path)
{
    // Scaled while decoding: a large picture is never held at full size for a 400-pixel view.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Within 400 x 400 as far as the 350-pixel dialog leaves room: never cropped.
    const QSize target = fitted(reader.size(), kDialogPictureWidth);
    if (target.isValid()) {
        reader.setScaledSize(target);
    }
    const QImage picture = reader.read();
    if (picture.isNull()) {
        return;
    }
    const QSize fit = fitted(picture.size(), kDialogPictureWidth);
    const QImage shown =
        picture.size() == fit ? picture : picture.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_picture->setPixmap(QPixmap::fromImage(shown));
    m_picture->setFixedSize(shown.size());
    Q_EMIT pictureReady();
}

QCoro::Task<> FilePreview::loadVideoFrame(QString path)
{
    VideoFrameSource &source = VideoFrameSource::current();
    const QString output = source.generateRandomTempPath();
    QPointer<FilePreview> self(this);
    auto taking = source.firstFrame(path, output);
    const QString frame = co_await std::move(taking);
    if (!self || frame.isEmpty()) {
        co_return;
    }
    self->loadImage(frame);
}

// ---- content ----

SendFileConfirmContent::SendFileConfirmContent(const QString &path, const QString &name, std::function<void()> confirm,
                                               std::function<void()> cancel, QWidget *parent)
    : QWidget(parent)
    , m_title(textLabel(sendFileTitle(name), AppTextStyle::of(18, 500, AppColors::textStandard)))
    , m_preview(new FilePreview(path, name))
    , m_confirm(std::move(confirm))
    , m_cancel(std::move(cancel))
{
    setObjectName(QStringLiteral("SendFileConfirmContent"));
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(8);
    m_title->setObjectName(QStringLiteral("SendFileConfirmTitle"));
    column->addWidget(m_title);
    column->addWidget(m_preview);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancelButton = new ui::BoxedText({.text = QStringLiteral("取消"),
                                            .action = [this] { this->cancel(); },
                                            .buttonTextType = ui::ButtonTextType::cancelButtonType});
    cancelButton->setObjectName(QStringLiteral("SendFileCancel"));
    buttons->addWidget(cancelButton);
    buttons->addSpacing(32);
    auto *sendButton = new ui::BoxedText({.text = QStringLiteral("发送"),
                                          .action = [this] { this->confirm(); },
                                          .buttonTextType = ui::ButtonTextType::confirmButtonType});
    sendButton->setObjectName(QStringLiteral("SendFileConfirm"));
    buttons->addWidget(sendButton);
    for (QWidget *button : {static_cast<QWidget *>(cancelButton), static_cast<QWidget *>(sendButton)}) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // never squeezed away
    }
    column->addLayout(buttons);
    connect(m_preview, &FilePreview::pictureReady, this, [this] { adjustSize(); });
}

QString SendFileConfirmContent::title() const
{
    return m_title->text();
}

void SendFileConfirmContent::confirm()
{
    if (!std::exchange(m_answered, true) && m_confirm) {
        m_confirm();
    }
}

void SendFileConfirmContent::cancel()
{
    if (!std::exchange(m_answered, true) && m_cancel) {
        m_cancel();
    }
}

void SendFileConfirmContent::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Enter anywhere in the dialog confirms, whichever child holds the focus.
    if (QWidget *top = window()) {
        top->installEventFilter(this);
    }
    for (auto *child : findChildren<QWidget *>()) {
        child->installEventFilter(this);
    }
    setFocus(Qt::OtherFocusReason);
}

bool SendFileConfirmContent::handleKey(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        confirm();
        return true;
    }
    return false;
}

bool SendFileConfirmContent::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event))) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SendFileConfirmContent::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event)) {
        QWidget::keyPressEvent(event);
    }
}

QCoro::Task<bool> showSendFileConfirm(QWidget *context, QString path, QString name)
{
    ui::BasicDialogOptions options;
    options.width = 350;
    options.forceCleanImageCache = true;
    ui::DialogRoute *route = ui::openBasicDialog(
        context,
        [path, name](ui::DialogRoute &route) -> QWidget * {
            QPointer<ui::DialogRoute> guard(&route);
            return new SendFileConfirmContent(
                path, name, [guard] { if (guard) guard->pop(true); }, [guard] { if (guard) guard->pop(false); });
        },
        options);
    auto waiting = ui::awaitRoute(route);
    const std::optional<QVariant> result = co_await std::move(waiting);
    co_return result && result->toBool();
}

QWidget *fileOversizeContent()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const auto style = AppTextStyle::of(14, 400, AppColors::textSecondary);
    column->addWidget(textLabel(QStringLiteral("最大支持发送10M文件 "), style));
    column->addWidget(textLabel(QStringLiteral("认证公民，最大支持发送100M文件"), style));
    return content;
}

QCoro::Task<bool> showFileOversizeDialog(QWidget *context)
{
    auto asking = ui::showCustomConfirmDialog(context, fileOversizeContent(), QStringLiteral("申请认证"),
                                              QStringLiteral("文件大小超过限制"));
    const bool confirmed = co_await std::move(asking);
    co_return confirmed;
}

} // namespace zeph
