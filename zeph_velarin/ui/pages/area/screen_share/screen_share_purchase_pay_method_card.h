#pragma once

#include "logic/bloc/screen_share/screen_share_purchase_state.h"
#include "uikit/interaction/interactive_view.h"

#include <functional>

namespace zeph {

/// The radio of a pay-method card: a ring, and a dot when chosen, hovered or pressed.
class ScreenSharePurchasePayMethodRadio final : public ui::InteractiveView {
    Q_OBJECT
public:
    ScreenSharePurchasePayMethodRadio(bool selected, std::function<void()> tap, QWidget *parent = nullptr);
    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected;
    std::function<void()> m_tap;
};

/// A pay method: its mark, its label and the radio; a tap anywhere chooses it.
class ScreenSharePurchasePayMethodCard final : public ui::InteractiveView {
    Q_OBJECT
public:
    ScreenSharePurchasePayMethodCard(ScreenSharePurchasePayMethod method, std::function<void(ScreenSharePurchasePayMethod)> select,
                                     QWidget *parent = nullptr);
    void setSelected(bool selected);
    [[nodiscard]] ScreenSharePurchasePayMethod method() const { return m_method; }
    [[nodiscard]] ScreenSharePurchasePayMethodRadio *radio() const { return m_radio; }

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ScreenSharePurchasePayMethod m_method;
    std::function<void(ScreenSharePurchasePayMethod)> m_select;
    ScreenSharePurchasePayMethodRadio *m_radio;
};

} // namespace zeph
