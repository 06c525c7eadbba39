#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

namespace ui {
class TransparentPointerMaskLayer;
} // namespace ui

namespace zeph {

/// The area state the rows read (the area's holder; tests hand in their own).
class TopMessageBloc;

/// Opens and closes the pinned list panel for one owner (the header's button or the bar): at
/// most one panel per owner, in the window's overlay under the pinned-list button, behind a
/// mask whose press closes it and still reaches the view beneath; Escape in that window closes
/// it too. Every close, the owner's end included, tells the holder the panel is gone.
class TopMessageListPresenter final {
public:
    static constexpr int kPanelWidth = 350;
    static constexpr int kPanelHeight = 313;
    /// The panel's right edge stands this far left of the button's.
    static constexpr int kRightGap = 8;

    explicit TopMessageListPresenter(TopMessageBloc &bloc);
    ~TopMessageListPresenter();
    TopMessageListPresenter(const TopMessageListPresenter &) = delete;
    TopMessageListPresenter &operator=(const TopMessageListPresenter &) = delete;

    /// Removes this owner's panel, then opens one scrolled to `targetMessageId` ("" for the
    /// top) when the pinned-list button is on screen.
    void showTopMessageList(const QString &targetMessageId);
    void close();
    [[nodiscard]] QWidget *panel() const { return m_panel; }

    /// The pinned-list button the panel is placed under: one for the whole program.
    [[nodiscard]] static QWidget *buttonKey();
    static void setButtonKey(QWidget *button);

private:
    QPointer<TopMessageBloc> m_bloc;
    QPointer<QWidget> m_panel;
    std::unique_ptr<ui::TransparentPointerMaskLayer> m_mask;
};

} // namespace zeph
