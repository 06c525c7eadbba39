#pragma once

#include "data/data/chat/rich_editor_provider.h"
#include "uikit/interaction/interactive_view.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// One style or message-tag button of the pane's toolbar, its icon "_selected" while on and
/// "_normal" while off, with its tooltip below.
class RichEditorToolsButton final : public ui::InteractiveView {
    Q_OBJECT
public:
    RichEditorToolsButton(RichEditorButtonType type, bool on, std::function<void()> onTap, QWidget *parent = nullptr);

    [[nodiscard]] RichEditorButtonType type() const { return m_type; }
    [[nodiscard]] bool isOn() const { return m_on; }
    void setOn(bool on);
    [[nodiscard]] static QString tooltipOf(RichEditorButtonType type);
    [[nodiscard]] static QString iconOf(RichEditorButtonType type, bool on);

    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &) override;

private:
    RichEditorButtonType m_type;
    bool m_on;
    std::function<void()> m_onTap;
};

} // namespace zeph
