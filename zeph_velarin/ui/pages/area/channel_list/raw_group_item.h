#pragma once

#include "data/models/channel.h"
#include "uikit/interaction/interactive_view.h"

#include <QWidget>

namespace ui {
class ExpandedIcon;
} // namespace ui

namespace zeph {

/// The header of a named group, 36 px: name and expand indicator.
class RawGroupItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit RawGroupItem(ChannelGroup group, QWidget *parent = nullptr);
    void setGroup(const ChannelGroup &group);
    /// Pressed or collapsed-and-not-hovered headers are dim.
    [[nodiscard]] QRgb nameColor() const;
    [[nodiscard]] QSize sizeHint() const override { return {270, 36}; }

Q_SIGNALS:
    void toggled();
    void menuRequested(QPoint globalPos);

protected:
    void tapped(const QPoint &position) override;
    [[nodiscard]] bool handlesSecondaryTaps() const override { return true; }
    void secondaryTapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLooks();
    ChannelGroup m_group;
    ui::ExpandedIcon *m_indicator = nullptr;
};

} // namespace zeph
