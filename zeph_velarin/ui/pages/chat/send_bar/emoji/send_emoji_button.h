#pragma once

#include "ui/widgets/user/emoji_picker_presenter.h"
#include "uikit/interaction/interactive_view.h"

#include <QPointer>

#include <functional>

namespace zeph {

class AppFocusCubit;
class RichEditingController;
class SenderBloc;

/// The send bar's emoji button (never disabled): opens the emoji and sticker panel near the
/// window's bottom right corner (240 px further left while the popup member view shows on an
/// area page). An emoji goes in at the caret, a sticker is sent; both give the field the focus
/// back and close the panel.
class SendEmojiButton final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kSize = 32;

    struct Props {
        RichEditingController *controller = nullptr;
        SenderBloc *sender = nullptr;
        AppFocusCubit *focus = nullptr;
        /// The popup member view setting.
        std::function<bool()> isPopupMemberView;
        /// The main window's current route.
        std::function<QString()> route;
        /// The emoji and sticker panel the picker opens (empty: the picker's plain panel).
        EmojiPanelFactory panel;
    };

    explicit SendEmojiButton(Props props, QWidget *parent = nullptr);

    [[nodiscard]] EmojiPickerPresenter *presenter() const { return m_presenter; }
    /// Where the panel opens, in window coordinates, for a window of `size`.
    [[nodiscard]] static QPointF panelPosition(QSize windowSize, bool popupMemberView, const QString &route);
    /// Opens the panel, as a click does.
    void open();

    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void tapped(const QPoint &) override { open(); }
    void paintEvent(QPaintEvent *event) override;

private:
    Props m_props;
    EmojiPickerPresenter *m_presenter = nullptr;
};

} // namespace zeph
