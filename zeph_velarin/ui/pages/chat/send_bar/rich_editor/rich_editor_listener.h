#pragma once

#include "data/data/chat/rich_editor_provider.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace zeph {

class AppFocusCubit;
class RichEditingController;
class RichEditorBloc;
class SenderBloc;

/// Binds one composer field to the page's style buttons. It publishes the field's selected
/// text on the selection channel 10 ms after it changes, carries out the page's clicks on the
/// controller (only the listener of the active field acts: the pane's while the pane is open,
/// the send bar's otherwise), and turns Ctrl+B, Ctrl+Shift+S, Ctrl+I and Ctrl+U pressed in the
/// field into clicks of the page's holder (never on auto-repeat). It lives as long as `field`.
class RichEditorListener final : public QObject {
    Q_OBJECT
public:
    struct Props {
        QWidget *field = nullptr;                   ///< required: the text field it wraps
        RichEditingController *controller = nullptr; ///< required: the page's controller
        RichEditorBloc *editor = nullptr;            ///< required: the page's holder (editor name, open flag)
        bool isRichEditor = false;                  ///< true around the pane's field
        SenderBloc *sender = nullptr;               ///< the mode; text mode without one
        AppFocusCubit *focus = nullptr;             ///< focus requests; none without one
        RichEditorProvider *relay = nullptr;        ///< the channels; the editor holder's unless given
    };

    explicit RichEditorListener(Props props);
    ~RichEditorListener() override;

    [[nodiscard]] const QString &lastSelectedContent() const { return m_lastSelectedContent; }
    /// The text between the selection's start and end; "" for an invalid selection.
    [[nodiscard]] static QString selectedContent(const RichEditingController &controller);

    /// Carries out a click from the click channel (public for the gallery and tests).
    void onToolsBarButtonClick(const RichEditorClickEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void listenTextControllerOnSelectionChange();
    [[nodiscard]] bool botMode() const;
    void dealText(bool isAdd, const QString &mark);

    Props m_props;
    QPointer<QWidget> m_field;
    QPointer<RichEditingController> m_controller;
    QPointer<RichEditorBloc> m_editor;
    int m_controllerListener = 0;
    QString m_lastSelectedContent;
};

} // namespace zeph
