#pragma once

#include "ui/pages/chat/send_bar/dialog/file_preview.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace zeph {

/// The confirmation's content: the title by kind, the preview, then "取消" and "发送". Enter
/// (not auto-repeated) anywhere in it confirms.
class SendFileConfirmContent final : public QWidget {
    Q_OBJECT
public:
    /// `frames`: the preview's video first frames (none: a video shows no picture).
    SendFileConfirmContent(const QString &path, const QString &name, std::shared_ptr<VideoFrameSource> frames,
                           std::function<void()> confirm, std::function<void()> cancel, QWidget *parent = nullptr);
    [[nodiscard]] QString title() const;
    [[nodiscard]] FilePreview *preview() const { return m_preview; }
    void confirm();
    void cancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool handleKey(QKeyEvent *event);
    QLabel *m_title;
    FilePreview *m_preview;
    std::function<void()> m_confirm;
    std::function<void()> m_cancel;
    bool m_answered = false;
};

} // namespace zeph
