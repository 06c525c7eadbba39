#include "ui/pages/chat/send_bar/rich_editor/send_bar_open_rich_editor_button_wrapper.h"

#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QPainter>

namespace zeph {

// ---- SendBarOpenRichEditorButtonWrapper

SendBarOpenRichEditorButtonWrapper::SendBarOpenRichEditorButtonWrapper(RichEditorBloc *editor, AppFocusCubit *focus,
                                                                       std::function<QString()> baseHint, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_editor(editor)
    , m_focus(focus)
    , m_baseHint(std::move(baseHint))
{
    setObjectName(QStringLiteral("SendBarOpenRichEditorButton"));
    setFixedSize(24, 24);
    setCursor(Qt::PointingHandCursor);
    new ui::TooltipWrapper(this, {kTooltip, std::nullopt, QPointF(0, 4), 1});
    if (m_editor) {
        m_wasOpen = m_editor->state().isOpenRichEditor;
        connect(m_editor, &bloc::BlocBase::stateChanged, this, [this] {
            const bool open = m_editor->state().isOpenRichEditor;
            if (m_wasOpen && !open && m_focus) {
                m_focus->requestSendBarTextFieldFocus(false);
            }
            m_wasOpen = open;
        });
    }
}

void SendBarOpenRichEditorButtonWrapper::click()
{
    if (m_editor) {
        m_editor->add(RichEditorChangeEditorWindowState{true, m_baseHint ? m_baseHint() : QString()});
    }
}

void SendBarOpenRichEditorButtonWrapper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::FixedIconProps props;
    props.source = QStringLiteral("assets/vectors/chat/arrow_maximize.svg");
    props.size = 24;
    props.hover = isHovering();
    ui::FixedIcon::paint(painter, QPointF(0, 0), props);
}

} // namespace zeph
