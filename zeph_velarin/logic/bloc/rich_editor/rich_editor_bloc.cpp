#include "logic/bloc/rich_editor/rich_editor_bloc.h"

#include "data/data/chat/rich_editor_provider.h"
#include "logic/bloc/rich_editor/style_marks.h"

namespace zeph {

RichEditorBloc::RichEditorBloc(QString editorName, RichEditorProvider &relay, QObject *parent)
    : Bloc(RichEditorState{}, parent)
    , m_editorName(std::move(editorName))
    , m_relay(&relay)
{
    on<RichEditorInit>(&RichEditorBloc::onInit);
    // Each selection clears and relights the buttons inside `add`, so selections never overlap.
    on<RichEditorOnSelectedText>(&RichEditorBloc::onSelectedText, bloc::Policy::sequential());
    on<RichEditorOnClick>(&RichEditorBloc::onClick);
    on<RichEditorButtonStateChange>(&RichEditorBloc::onButtonStateChange);
    on<RichEditorClearMarkdownButtonState>(&RichEditorBloc::onClear);
    on<RichEditorChangeEditorWindowState>(&RichEditorBloc::onChangeEditorWindowState);
}

RichEditorBloc::~RichEditorBloc()
{
    cancelRunning();
}

void RichEditorBloc::cancelRunning()
{
    for (const QMetaObject::Connection &subscription : std::as_const(m_subscriptions)) {
        QObject::disconnect(subscription);
    }
    m_subscriptions.clear();
    Bloc::cancelRunning();
}

void RichEditorBloc::onInit(RichEditorInit, Emitter)
{
    if (!m_subscriptions.isEmpty()) {
        return;
    }
    m_subscriptions.append(QObject::connect(m_relay, &RichEditorProvider::richEditorOnSelectedChanged, this,
                                            [this](const QString &text) {
                                                if (!isClosed()) {
                                                    add(RichEditorOnSelectedText{text});
                                                }
                                            }));
}

void RichEditorBloc::onSelectedText(RichEditorOnSelectedText event, Emitter)
{
    add(RichEditorClearMarkdownButtonState{});
    for (RichEditorButtonType type : litStyleButtons(event.text)) {
        add(RichEditorButtonStateChange{type, true});
    }
}

void RichEditorBloc::onClick(RichEditorOnClick event, Emitter)
{
    const auto found = state().buttonStateMap.constFind(event.type);
    if (found == state().buttonStateMap.cend()) {
        return; // the message tags go through the composer's holder
    }
    m_relay->addClick(RichEditorClickEvent{!found.value(), event.type, m_editorName});
}

void RichEditorBloc::onButtonStateChange(RichEditorButtonStateChange event, Emitter out)
{
    if (!state().buttonStateMap.contains(event.type)) {
        return;
    }
    auto map = state().buttonStateMap;
    map[event.type] = true;
    out(state().copyWith({.buttonStateMap = map}));
}

void RichEditorBloc::onClear(RichEditorClearMarkdownButtonState, Emitter out)
{
    auto map = state().buttonStateMap;
    for (auto it = map.begin(); it != map.end(); ++it) {
        it.value() = false;
    }
    out(state().copyWith({.buttonStateMap = map}));
}

void RichEditorBloc::onChangeEditorWindowState(RichEditorChangeEditorWindowState event, Emitter out)
{
    out(state().copyWith({.isOpenRichEditor = event.isOpen, .hintText = event.hintText}));
}

} // namespace zeph
