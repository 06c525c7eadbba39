#pragma once

#include "data/models/user.h"
#include "ui/value_controls/slider_with_buttons.h"

#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

class QLabel;

namespace ui {
class DialogRoute;
class SliderBlock;
} // namespace ui

namespace zeph {

class AreaBloc;

/// The mute-end look-up the unmute dialogs count down from: (voice end, text end) in epoch ms.
using BanEndsLookup = std::function<QCoro::Task<std::pair<qint64, qint64>>(QString uid, QString areaId)>;

/// The sizes of one mute dialog's duration bar and the gaps between its parts.
struct MuteDialogLayout {
    int barWidth = 318;
    int thumbHeight = 36;
    int gapQuestion = 14;
    int gapLabel = 14;
    int gapBar = 14;
    int gapButtons = 21;
};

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

/// "禁言": the text mute dialog.
class BannedPost final : public MuteDialog {
    Q_OBJECT
public:
    BannedPost(User member, QList<ui::SliderValue> choices, AreaBloc *bloc, QWidget *parent = nullptr)
        : MuteDialog(Kind::text, std::move(member), std::move(choices), bloc, parent)
    {
    }
};

/// "静音": the voice mute dialog.
class BannedVoice final : public MuteDialog {
    Q_OBJECT
public:
    BannedVoice(User member, QList<ui::SliderValue> choices, AreaBloc *bloc, QWidget *parent = nullptr)
        : MuteDialog(Kind::voice, std::move(member), std::move(choices), bloc, parent)
    {
    }
};

/// Lifts a member's mute early, showing how long it still runs. The countdown starts when the
/// end-time look-up answers and ticks once a second; when the time has run out (or the answer
/// was 0: not muted, or the look-up failed) the dialog closes itself on the next tick. A slow
/// answer never closes it early. The timer ends with the dialog.
class CancelMuteDialog : public QWidget {
    Q_OBJECT
public:
    enum class Kind { text, voice };
    CancelMuteDialog(Kind kind, User member, AreaBloc *bloc, BanEndsLookup lookup, QWidget *parent = nullptr);
    ~CancelMuteDialog() override;

    [[nodiscard]] qint64 remainingMs() const { return m_remaining; }
    /// The remaining time as shown ("01小时05分30秒").
    [[nodiscard]] QString remainingText() const;
    [[nodiscard]] QLabel *text() const { return m_text; }
    [[nodiscard]] bool counting() const { return m_timer.isActive(); }
    /// Sends the unmute and closes at once.
    void confirm();

private:
    QCoro::Task<> setTime(BanEndsLookup lookup);
    void tick();
    void render();
    void close();

    Kind m_kind;
    User m_member;
    QPointer<AreaBloc> m_bloc;
    QLabel *m_text = nullptr;
    QTimer m_timer;
    qint64 m_remaining = 0;
};

class CancelBannedPost final : public CancelMuteDialog {
    Q_OBJECT
public:
    CancelBannedPost(User member, AreaBloc *bloc, BanEndsLookup lookup, QWidget *parent = nullptr)
        : CancelMuteDialog(Kind::text, std::move(member), bloc, std::move(lookup), parent)
    {
    }
};

class CancelBannedVoice final : public CancelMuteDialog {
    Q_OBJECT
public:
    CancelBannedVoice(User member, AreaBloc *bloc, BanEndsLookup lookup, QWidget *parent = nullptr)
        : CancelMuteDialog(Kind::voice, std::move(member), bloc, std::move(lookup), parent)
    {
    }
};

/// The dialog presenters of the channel list and the member menus: a 350 px basic dialog with
/// the view inset 16, 12, 16, 13.
namespace ChannelListBasic {
/// The dialog's route (null when nothing could be shown).
ui::DialogRoute *openFramed(QWidget *context, std::function<QWidget *()> build);
/// The area-ban dialog: its yes or no, none when dismissed.
QCoro::Task<std::optional<bool>> showBanned(QWidget *context, std::function<QWidget *()> build);
/// The four mute and unmute dialogs; completes when closed.
QCoro::Task<> showBannedPost(QWidget *context, std::function<QWidget *()> build);
} // namespace ChannelListBasic

} // namespace zeph
