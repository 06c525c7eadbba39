#pragma once

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

namespace zeph {

class VideoFrameSource;

/// "发送音频", "发送图片", "发送视频" or "发送文件" by the name's extension (audio wins).
[[nodiscard]] QString sendFileTitle(const QString &fileName);

/// The confirmation in a 350-pixel basic dialog, a video's preview frame from `frames`; true only
/// when confirmed.
QCoro::Task<bool> showSendFileConfirm(QWidget *context, QString path, QString name,
                                      std::shared_ptr<VideoFrameSource> frames);

/// "文件大小超过限制" with its two lines and "申请认证"; true only when confirmed.
QCoro::Task<bool> showFileOversizeDialog(QWidget *context);
/// The oversize dialog's body (for the dialog and the gallery).
[[nodiscard]] QWidget *fileOversizeContent();

} // namespace zeph
