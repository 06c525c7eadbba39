#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace zeph {

class AgoraBufferImage;
class ScreenShareBloc;
class ScreenShareThumbnails;

/// One source of the picker's grid: its thumbnail (framed when chosen) and its name.
class ScreenShareSourceCell final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kWidth = 228;
    static constexpr int kThumbHeight = 126;
    static constexpr int kFrame = 3;
    static constexpr int kNameHeight = 28;

    ScreenShareSourceCell(ScreenShareBloc &bloc, qint64 sourceId, QString name, std::shared_ptr<ScreenShareThumbnails> thumbnails,
                          QWidget *parent = nullptr);
    void setChosen(bool chosen);
    [[nodiscard]] bool isChosen() const { return m_chosen; }
    [[nodiscard]] qint64 sourceId() const { return m_sourceId; }
    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] AgoraBufferImage *image() const { return m_image; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<ScreenShareBloc> m_bloc;
    qint64 m_sourceId;
    QString m_name;
    AgoraBufferImage *m_image;
    bool m_chosen = false;
};

} // namespace zeph
