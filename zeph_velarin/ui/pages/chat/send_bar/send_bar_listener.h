#pragma once

#include <QPointer>
#include <QWidget>

namespace zeph {

class AppFocusCubit;
class NavBloc;
class RichEditingController;
class SendBarTextField;
class SenderBloc;
struct SenderState;

/// Keeps the field in step with the sender holder: the conversation's draft on first show and
/// on each conversation change (caret at its end), focus on mode changes and on entering the
/// area page, an emptied field when a bot command finished.
class SendBarListener final : public QObject {
    Q_OBJECT
public:
    SendBarListener(QWidget *bar, SendBarTextField *field, RichEditingController &controller, SenderBloc &sender,
                    AppFocusCubit *focus, NavBloc *nav, QObject *parent = nullptr);
    void requestFocus();

private:
    void onState(const SenderState &previous, const SenderState &current);
    void loadDraft();
    QPointer<QWidget> m_bar;
    QPointer<SendBarTextField> m_field;
    QPointer<RichEditingController> m_controller;
    QPointer<SenderBloc> m_sender;
    QPointer<AppFocusCubit> m_focus;
};

} // namespace zeph
