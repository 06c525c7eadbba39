#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

namespace share_rtc {
class FrameSink;
}

namespace zeph {

/// A share's video: the engine's latest decoded frame, fitted into the view on black. Frames are
/// taken latest-only (a burst paints once); a frame that brings no picture keeps the last one.
class ShareVideoView final : public QWidget {
    Q_OBJECT
public:
    explicit ShareVideoView(std::shared_ptr<share_rtc::FrameSink> sink, QWidget *parent = nullptr);

    [[nodiscard]] const QImage &picture() const { return m_picture; }
    [[nodiscard]] quint64 framesPainted() const { return m_painted; }
    [[nodiscard]] const std::shared_ptr<share_rtc::FrameSink> &sink() const { return m_sink; }

    /// `picture` scaled to fit `box`, keeping its shape, centred.
    [[nodiscard]] static QRect fitted(QSize picture, QRect box);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void takeLatest();

    std::shared_ptr<share_rtc::FrameSink> m_sink;
    QImage m_picture;
    quint64 m_painted = 0;
};

} // namespace zeph
