#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class AppFocusCubit;
class RichEditorBloc;

/// The send bar's "展开" button: opens the pane with the bar's base hint, and when the pane
/// closes hands the focus back to the send bar's field.
class SendBarOpenRichEditorButtonWrapper final : public ui::InteractiveView {
    Q_OBJECT
public:
    static inline const QString kTooltip = QStringLiteral("展开");

    SendBarOpenRichEditorButtonWrapper(RichEditorBloc *editor, AppFocusCubit *focus, std::function<QString()> baseHint,
                                       QWidget *parent = nullptr);
    void click();

    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &) override { click(); }

private:
    QPointer<RichEditorBloc> m_editor;
    QPointer<AppFocusCubit> m_focus;
    std::function<QString()> m_baseHint;
    bool m_wasOpen = false;
};

} // namespace zeph
