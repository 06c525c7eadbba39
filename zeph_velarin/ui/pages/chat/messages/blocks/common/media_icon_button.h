#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QColor>

#include <functional>

namespace zeph {

/// An icon of the media views: tinted, lighter while hovered and darker while pressed when it
/// takes clicks; inert (no cursor, clicks pass through) when it does not.
class MediaIconButton : public ui::InteractiveView {
    Q_OBJECT
public:
    MediaIconButton(QString icon, int size, QRgb tint, bool clickable, std::function<void()> onTap,
                    QWidget *parent = nullptr);

    [[nodiscard]] const QString &icon() const { return m_icon; }
    [[nodiscard]] bool clickable() const { return m_clickable; }
    [[nodiscard]] QSize sizeHint() const override { return {m_size, m_size}; }
    /// A click as the user makes it (for tests and keyboard paths).
    void click();

protected:
    void paintEvent(QPaintEvent *event) override;
    [[nodiscard]] bool handlesTaps() const override { return m_clickable; }
    void tapped(const QPoint &) override { click(); }

private:
    QString m_icon;
    int m_size;
    QRgb m_tint;
    bool m_clickable;
    std::function<void()> m_onTap;
};

} // namespace zeph
