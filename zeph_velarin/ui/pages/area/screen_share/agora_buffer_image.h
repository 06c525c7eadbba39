#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace zeph {

class ScreenShareBloc;
class ScreenShareThumbnails;

/// A capture source's thumbnail in the picker: a blue progress circle until the picture is
/// decoded (off the UI thread, once per source and listing), then the picture covering the box.
/// A source without pixels is logged and keeps the circle.
class AgoraBufferImage final : public QWidget {
    Q_OBJECT
public:
    AgoraBufferImage(ScreenShareBloc &bloc, qint64 sourceId, std::shared_ptr<ScreenShareThumbnails> thumbnails, QWidget *parent = nullptr);
    [[nodiscard]] qint64 sourceId() const { return m_sourceId; }
    [[nodiscard]] bool hasImage() const { return !m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void load();

    QPointer<ScreenShareBloc> m_bloc;
    qint64 m_sourceId;
    std::shared_ptr<ScreenShareThumbnails> m_thumbnails;
    QFutureWatcher<QImage> m_watcher;
    QImage m_image;
};

} // namespace zeph
