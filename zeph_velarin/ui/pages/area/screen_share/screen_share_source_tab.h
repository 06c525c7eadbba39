#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QRgb>

#include <functional>

namespace zeph {

/// One tab label of the picker's source tabs, with the short blue bar under it when selected.
class ScreenShareSourceTab final : public ui::InteractiveView {
    Q_OBJECT
public:
    ScreenShareSourceTab(QString text, std::function<void()> onTap, QWidget *parent = nullptr);
    void setSelected(bool selected);
    /// The colour of the label while not selected (52 % black unless set).
    void setIdleColour(QRgb colour);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    std::function<void()> m_onTap;
    bool m_selected = false;
    QRgb m_idle;
};

} // namespace zeph
