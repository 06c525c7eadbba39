#include "ui/pages/chat/send_bar/dialog/send_file_confirm_content.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/pages/chat/send_bar/dialog/file_preview_parts.h"
#include "ui/pages/chat/send_bar/dialog/send_file_confirm.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace zeph {

using app_theme::AppColors;
using app_theme::AppTextStyle;

using namespace file_preview_parts;

// ---- content ----

SendFileConfirmContent::SendFileConfirmContent(const QString &path, const QString &name,
                                               std::shared_ptr<VideoFrameSource> frames, std::function<void()> confirm,
                                               std::function<void()> cancel, QWidget *parent)
    : QWidget(parent)
    , m_title(textLabel(sendFileTitle(name), AppTextStyle::of(18, 500, AppColors::textStandard)))
    , m_preview(new FilePreview(path, name, std::move(frames)))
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

} // namespace zeph
