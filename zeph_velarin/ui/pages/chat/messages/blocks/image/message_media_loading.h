#pragma once

#include <QSizeF>
#include <QWidget>

namespace zeph {

/// The grey box of a media item whose file is not there yet, at the picture box's size.
class MessageMediaLoading final : public QWidget {
    Q_OBJECT
public:
    explicit MessageMediaLoading(QSizeF size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zeph
