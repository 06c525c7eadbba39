#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace zeph {

/// The bar's icon buttons; each kind has its tooltip label and icon.
enum class SendBarButtonKind { file, emoji, send, robot, openRichEditor, closeRichEditor };

/// A 24-px icon with its label as a tooltip; `closeRichEditor` is drawn dimmer.
class SendBarButton : public ui::InteractiveView {
    Q_OBJECT
public:
    SendBarButton(SendBarButtonKind kind, std::function<void()> onTap, QWidget *parent = nullptr);
    [[nodiscard]] SendBarButtonKind kind() const { return m_kind; }
    [[nodiscard]] static QString label(SendBarButtonKind kind);
    [[nodiscard]] static QString icon(SendBarButtonKind kind);
    [[nodiscard]] QSize sizeHint() const override { return {24, 24}; }
    /// Runs the tap action as a click would.
    void click();

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    SendBarButtonKind m_kind;
    std::function<void()> m_onTap;
};

} // namespace zeph
