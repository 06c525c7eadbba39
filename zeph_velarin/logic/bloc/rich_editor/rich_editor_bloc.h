#pragma once

#include "bloc/bloc.h"
#include "logic/bloc/rich_editor/rich_editor_state.h"

#include <QList>
#include <QMetaObject>
#include <QString>

namespace zeph {

class RichEditorProvider;

/// The style buttons and the expanded editor of one chat page. Selections arrive from the
/// application-wide selection channel (every page's holder takes each one) and light the
/// buttons; a click is published on the click channel with this page's editor name, for the
/// page's listeners to carry out.
class RichEditorBloc final : public bloc::Bloc<RichEditorEvent, RichEditorState> {
public:
    /// The editor name of an area's text page.
    [[nodiscard]] static QString areaEditorName(const QString &areaId) { return QStringLiteral("area-text-area-") + areaId; }
    /// The editor name of the direct-chat page.
    static inline const QString kChatPageEditorName = QStringLiteral("chat_page");

    /// `relay`: the channels. `RichEditorInit` is not added here: the page's provider adds it
    /// right after creation.
    RichEditorBloc(QString editorName, RichEditorProvider &relay, QObject *parent = nullptr);
    ~RichEditorBloc() override;

    [[nodiscard]] const QString &editorName() const { return m_editorName; }
    [[nodiscard]] RichEditorProvider &relay() const { return *m_relay; }

protected:
    void cancelRunning() override;

private:
    void onInit(RichEditorInit event, Emitter out);
    void onSelectedText(RichEditorOnSelectedText event, Emitter out);
    void onClick(RichEditorOnClick event, Emitter out);
    void onButtonStateChange(RichEditorButtonStateChange event, Emitter out);
    void onClear(RichEditorClearMarkdownButtonState event, Emitter out);
    void onChangeEditorWindowState(RichEditorChangeEditorWindowState event, Emitter out);

    QString m_editorName;
    RichEditorProvider *m_relay;
    QList<QMetaObject::Connection> m_subscriptions;
};

} // namespace zeph
