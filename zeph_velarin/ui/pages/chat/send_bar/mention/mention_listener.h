#pragma once

#include "ui/widgets/user/user_source.h"

#include "ui/pages/chat/send_bar/mention/show_mention_overlay.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace zeph {

class AppFocusCubit;
class AuthDataProvider;
class MentionBloc;
class RichEditingController;
class RichTextFieldBasic;
class SenderBloc;
class UserSource;

/// Connects one composer field to the mention picker. In area text mode (text mode with an
/// area) it reports every change of the field, hides the list when the field loses the focus
/// with the pointer outside the list, searches again when the focus comes back, keeps Delete
/// inert and, while the list is shown, keeps Up, Down and the main Enter key from the field; it
/// opens and closes the list and writes the chosen mention into the field. Outside area text
/// mode it is passive.
class MentionListener final : public QObject {
    Q_OBJECT
public:
    struct Props {
        RichTextFieldBasic *field = nullptr;
        MentionBloc *mention = nullptr;
        /// The composer's state holder: its mode and area decide whether the listener acts.
        SenderBloc *sender = nullptr;
        /// The rich editor's listener rather than the send bar's.
        bool isRich = false;
        AppFocusCubit *focus = nullptr;
        /// Whether the rich editor is open now (closed unless given).
        std::function<bool()> isOpenRichEditor;
        /// The user may mention everyone in the shown area.
        std::function<bool()> canMentionAll;
        UserSource *users = nullptr; // null: the views' current source when the rows are built
        /// Overrides of the two mode tests (tests and hosts without a sender holder).
        std::function<bool()> textMode;
        std::function<bool()> areaTextMode;
        /// The signed-in user: the sender holder's session's unless given.
        const AuthDataProvider *identity = nullptr;
    };

    /// Parented to the field; it ends with it.
    explicit MentionListener(Props props);
    ~MentionListener() override;

    /// The marker written for a chosen user: " (met)<uid>(met) ".
    [[nodiscard]] static QString markerFor(const QString &uid);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] bool textMode() const;
    [[nodiscard]] bool areaTextMode() const;
    [[nodiscard]] bool richEditorOpen() const;
    [[nodiscard]] RichEditingController *controller() const;
    void onControllerChanged();
    void onFocusChanged(bool focused);
    void onMentionState();
    void insertMention();

    Props m_props;
    QPointer<MentionBloc> m_mention;
    QPointer<SenderBloc> m_sender;
    int m_listener = 0;
    QPointer<RichEditingController> m_listenedTo;
    bool m_lastVisible = false;
    int m_lastTimes = 0;
};

} // namespace zeph
