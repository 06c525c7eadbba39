#include "ui/pages/chat/send_bar/rich_editor/rich_editor_tool_bar.h"

#include "bloc/observe.h"
#include "data/data/chat/rich_editor_provider.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_parts.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tags_wrapper.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QPointer>

namespace zeph {

using namespace rich_editor_parts;

// ---- RichEditorToolBar

RichEditorToolBar::RichEditorToolBar(const RichEditorPageContext &context, std::function<void()> close, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("RichEditorToolBar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 4);
    column->setSpacing(6);
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    column->addLayout(row);
    QPointer<RichEditorBloc> editor = m_context.editor;
    for (RichEditorButtonType type : {RichEditorButtonType::bold, RichEditorButtonType::strikeThrough, RichEditorButtonType::italic,
                                      RichEditorButtonType::underscore}) {
        auto *button = new RichEditorToolsButton(type, editor->state().isOn(type), [editor, type] {
            if (editor) {
                editor->add(RichEditorOnClick{type});
            }
        });
        row->addWidget(button);
        bloc::observeSelect(*editor, button, [type](const RichEditorState &state) { return state.isOn(type); },
                            [button](bool on) { button->setOn(on); });
    }
    m_tagButtons = new QWidget;
    auto *tagRow = new QHBoxLayout(m_tagButtons);
    tagRow->setContentsMargins(4, 0, 0, 0);
    tagRow->setSpacing(4);
    row->addWidget(m_tagButtons);
    row->addStretch(1);
    m_close = new IconButton(QStringLiteral("assets/vectors/chat/chat_bar/arrow_minimize.svg"), QStringLiteral("收起"),
                             std::move(close), true);
    m_close->setObjectName(QStringLiteral("RichEditorCloseButton"));
    row->addWidget(m_close);
    column->addWidget(new SendBarTagsWrapper(m_context.sender));
    rebuildTagButtons();
    if (m_context.sender != nullptr) {
        connect(m_context.sender, &bloc::BlocBase::stateChanged, this, &RichEditorToolBar::rebuildTagButtons);
    }
    if (m_context.area != nullptr) {
        connect(m_context.area, &bloc::BlocBase::stateChanged, this, &RichEditorToolBar::rebuildTagButtons);
    }
}

QList<RichEditorToolsButton *> RichEditorToolBar::buttons() const
{
    return findChildren<RichEditorToolsButton *>();
}

void RichEditorToolBar::rebuildTagButtons()
{
    for (QWidget *old : m_tagButtons->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->deleteLater(); // a click may be running inside it
    }
    const bool areaChat = m_context.sender != nullptr && m_context.sender->state().isInArea() && m_context.area != nullptr;
    if (!areaChat || !m_context.area->state().canSendImportantMessage()) {
        return;
    }
    QPointer<SenderBloc> sender = m_context.sender;
    const bool important = sender->state().importantSelected();
    m_tagButtons->layout()->addWidget(new RichEditorToolsButton(RichEditorButtonType::important, important, [sender, important] {
        if (sender) {
            sender->add(SenderChangeSpecialMessageTagState{RichEditorButtonType::important, !important});
        }
    }));
    if (sender->state().officialSelected()) {
        m_tagButtons->layout()->addWidget(new RichEditorToolsButton(RichEditorButtonType::official, true, [sender] {
            if (sender) {
                sender->add(SenderChangeSpecialMessageTagState{RichEditorButtonType::official, false});
            }
        }));
    }
}

} // namespace zeph
