#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QTimer;

namespace zeph {

/// A popup that opens above a button while the pointer rests on it: it stays while the pointer
/// is on the button or on the popup, or while a mouse button pressed inside the popup is held,
/// and a check every 300 ms (running only while a popup is open) closes it otherwise. The popup
/// lives in the window's overlay layer, its bottom centre 10 px above the button's top centre,
/// shifted so that 90 px stay on either side of its centre inside the window.
class HoveringPopup final : public QObject {
    Q_OBJECT
public:
    static constexpr int kEdgeRoom = 90;
    static constexpr int kLift = 10;
    static constexpr int kEdgeSpace = 8;

    /// `button` is the anchor; the helper lives as long as it.
    explicit HoveringPopup(QWidget *button);
    ~HoveringPopup() override;

    /// Opens `content` (taken over) above the button, closing an open popup first.
    void showOverlay(QWidget *content);
    /// Closes at once unless a mouse button is held inside the popup.
    void hideOverlay();
    /// The pointer left the button.
    void onExitButton();

    [[nodiscard]] QWidget *popup() const { return m_popup; }
    [[nodiscard]] bool isOpen() const { return !m_popup.isNull(); }
    [[nodiscard]] bool hoveringButton() const { return m_hoveringButton; }
    [[nodiscard]] bool hoveringPopup() const { return m_hoveringPopup; }
    [[nodiscard]] bool pressedInPopup() const { return m_pressedInPopup; }
    [[nodiscard]] bool checking() const;

    /// The horizontal shift of a popup whose button centre is at `cx` in a window `width` wide.
    [[nodiscard]] static int shiftFor(int cx, int width);
    /// The left edge of a popup `popupWidth` wide: shifted as above, then kept whole inside the
    /// window, `kEdgeSpace` from its edges where it fits.
    [[nodiscard]] static int leftFor(int cx, int popupWidth, int width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void periodicTryHideOverlay();
    void disposeOverlay();
    void place();

    QPointer<QWidget> m_button;
    QPointer<QWidget> m_popup;
    QWidget *m_strip = nullptr;
    QWidget *m_content = nullptr;
    QTimer *m_hideTimer = nullptr;
    bool m_hoveringButton = false;
    bool m_hoveringPopup = false;
    bool m_pressedInPopup = false;
};

} // namespace zeph
