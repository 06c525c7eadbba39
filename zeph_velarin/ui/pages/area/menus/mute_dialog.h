#pragma once

#include "data/models/user.h"
#include "uikit/value_controls/slider_with_buttons.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;

namespace ui {
class SliderBlock;
} // namespace ui

namespace zeph {

class AreaBloc;

/// Mutes a member's text or voice for a chosen duration. The choice starts at the first one;
/// without choices (the area has not loaded them) the confirm button stays unavailable.
class MuteDialog : public QWidget {
    Q_OBJECT
public:
    enum class Kind { text, voice };
    MuteDialog(Kind kind, User member, QList<ui::SliderValue> choices, AreaBloc *bloc, QWidget *parent = nullptr);

    [[nodiscard]] int selectedIndex() const { return m_selected; }
    [[nodiscard]] ui::SliderBlock *bar() const { return m_bar; }
    [[nodiscard]] QLabel *question() const { return m_question; }
    [[nodiscard]] bool canConfirm() const { return !m_choices.isEmpty(); }
    /// Sends the mute for the selected choice, then closes (also when the server refused).
    QCoro::Task<> confirm();

private:
    Kind m_kind;
    User m_member;
    QList<ui::SliderValue> m_choices;
    QPointer<AreaBloc> m_bloc;
    QLabel *m_question = nullptr;
    ui::SliderBlock *m_bar = nullptr;
    int m_selected = 0;
    bool m_sending = false;
};

} // namespace zeph
