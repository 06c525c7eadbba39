#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QTimer;

namespace zeph {

/// A popup that opens beside an icon while the pointer rests on it: it stays while the pointer
/// is on the icon or on the popup, or while a mouse button pressed inside the popup is held,
/// and a check every 300 ms (running only while a popup is open, so idle icons cost nothing)
/// closes it otherwise. The popup is a column in the window's overlay layer: a transparent
/// 20×18 bridge and the content, each a hover area of its own. Shifted across so that 90 px
/// stay on either side of its centre inside the window; the left edge wins.
class OverlayPopupMixin : public QObject {
    Q_OBJECT
public:
    static constexpr int kEdgeRoom = 90;
    static constexpr int kBridgeWidth = 20;
    static constexpr int kBridgeHeight = 18;
    static constexpr int kLift = 10;
    static constexpr int kEdgeSpace = 8;

    enum class Placement {
        /// Top centre at the icon's bottom centre, the bridge first.
        below,
        /// Bottom centre at the icon's top centre, the bridge last.
        above,
        /// The send bar's form: the bridge first, the whole `kLift` above the icon's top, kept
        /// `kEdgeSpace` inside the window.
        aboveLifted,
    };

    /// `icon` is the anchor; the helper lives as long as it. `name` names the popup (and, with
    /// "Bridge" after it, the bridge) for tests and assistive tools.
    explicit OverlayPopupMixin(QWidget *icon, Placement placement = Placement::below,
                               QString name = QStringLiteral("MixerPopup"));
    ~OverlayPopupMixin() override;

    /// Opens `content` (taken over), closing an open popup first.
    void showOverlay(QWidget *content);
    /// Closes at once unless a mouse button is held inside the popup.
    void hideOverlay();
    /// The pointer left the icon.
    void onExitButton();

    [[nodiscard]] QWidget *popup() const { return m_popup; }
    [[nodiscard]] QWidget *content() const { return m_content; }
    [[nodiscard]] QWidget *bridge() const { return m_bridge; }
    [[nodiscard]] bool isOpen() const { return !m_popup.isNull(); }
    [[nodiscard]] bool hoveringButton() const { return m_hoveringButton; }
    [[nodiscard]] bool hoveringPopup() const { return m_hoveringPopup; }
    [[nodiscard]] bool pressedInPopup() const { return m_pressedInPopup; }
    [[nodiscard]] bool checking() const;

    /// The horizontal shift of a popup whose icon centre is at `cx` in a window `width` wide.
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

    QPointer<QWidget> m_icon;
    Placement m_placement;
    QString m_name;
    QPointer<QWidget> m_popup;
    QWidget *m_bridge = nullptr;
    QWidget *m_content = nullptr;
    QTimer *m_hideTimer = nullptr;
    bool m_hoveringButton = false;
    bool m_hoveringPopup = false;
    bool m_pressedInPopup = false;
};

} // namespace zeph
