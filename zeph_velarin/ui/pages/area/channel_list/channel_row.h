#pragma once

#include "app_theme/app_colors.h"
#include "data/models/channel.h"
#include "ui/interaction/interactive_view.h"
#include "ui/pages/area/channel_list/channel_drag.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {
class ExpandedIcon;
class FixedText;
class SessionBadge;
}
namespace ui_user {
class AnimatedBackground;
class DragInBorderWithPlaceHolder;
class DragItemStateNotifier;
class BorderOutline;
}

namespace zeph {

class ChannelListContext;
class ChannelMemberListView;

/// The kind icon of a channel (14 px small, 24 px large) with its unread dot over the top-right
/// corner for non-voice kinds. The dot is red while the channel's notifications reach the user,
/// grey otherwise, ringed in the colour behind the row.
class ChannelIcon final : public QWidget {
    Q_OBJECT
public:
    struct Props {
        ChannelTypeDetail kind = ChannelTypeDetail::textChannel;
        bool selected = false;
        bool home = false;
        bool unread = false;
        bool large = false;
        bool dotRed = true;
        bool onBackground = false;
        friend bool operator==(const Props &, const Props &) = default;
    };
    explicit ChannelIcon(Props props, QWidget *parent = nullptr);
    void setProps(const Props &props);
    [[nodiscard]] const Props &props() const { return m_props; }
    [[nodiscard]] bool showsDot() const;
    [[nodiscard]] QRgb dotColor() const { return m_props.dotRed ? app_theme::AppColors::error : app_theme::AppColors::greyMark; }
    /// The icon file for a kind.
    [[nodiscard]] static QString source(ChannelTypeDetail kind, bool home, bool selected);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Props m_props;
};

/// The live count of a voice channel against its capacity: "03/50".
class VoiceChannelBadge final : public QWidget {
    Q_OBJECT
public:
    explicit VoiceChannelBadge(QWidget *parent = nullptr);
    void setCounts(int members, int capacity);
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] static QString format(int members, int capacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

/// The row's data, compared to decide whether a new area state touches the row.
struct ChannelRowInputs {
    Channel channel;
    bool selected = false;
    QString groupId;
    QString areaId;
    bool isLastChildOfGroup = false;
    bool isLastTextChannel = false;
    bool voiceChannelForcedExpanded = false;
    /// The mention count is shown only for channels the user may enter.
    bool accessible = true;
    friend bool operator==(const ChannelRowInputs &, const ChannelRowInputs &) = default;
};

/// The interactive channel row, 38 px high: kind icon, name, trailing badge or invitation control,
/// hover and press background (text kinds also when selected). Reports taps, double taps (voice
/// and unknown rows) and menu requests to the list's context.
class ChannelItemWrapper final : public ui::InteractiveView {
    Q_OBJECT
public:
    ChannelItemWrapper(ChannelListContext *context, const ChannelRowInputs &inputs, bool outline = false,
                       QWidget *parent = nullptr);
    void setInputs(const ChannelRowInputs &inputs);
    void setMemberCount(int members);
    /// The row's invitation control, shown instead of the badge while hovering; null removes it.
    void setInvitationControl(QWidget *control);
    [[nodiscard]] ChannelIcon *icon() const { return m_icon; }
    [[nodiscard]] VoiceChannelBadge *voiceBadge() const { return m_voiceBadge; }
    [[nodiscard]] ui::SessionBadge *mentionBadge() const { return m_mentionBadge; }
    [[nodiscard]] bool showsBackground() const;
    [[nodiscard]] QRgb nameColor() const;
    [[nodiscard]] int nameWeight() const;
    [[nodiscard]] QSize sizeHint() const override { return {270, 38}; }

protected:
    void tapped(const QPoint &position) override;
    [[nodiscard]] bool handlesSecondaryTaps() const override { return !m_outline; }
    void secondaryTapped(const QPoint &position) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLooks();
    void refreshBadge();
    [[nodiscard]] bool isDisturb() const;
    ChannelListContext *m_context;
    ChannelRowInputs m_inputs;
    bool m_outline;
    int m_members = 0;
    ui_user::AnimatedBackground *m_background = nullptr;
    ChannelIcon *m_icon = nullptr;
    ui::FixedText *m_name = nullptr;
    VoiceChannelBadge *m_voiceBadge = nullptr;
    ui::SessionBadge *m_mentionBadge = nullptr;
    QPointer<QWidget> m_invitation;
    QTimer *m_pendingTap = nullptr; ///< a voice row's single click, until it is not a double click
    bool m_afterDoubleClick = false;
};

/// One entry of the list for a channel: the row with its members, the drop target and the drag
/// source, with the drop hints around it. Kept per channel id and updated in place.
class ChannelItemWithMembers final : public QWidget {
    Q_OBJECT
public:
    ChannelItemWithMembers(ChannelListContext *context, const ChannelRowInputs &inputs, QWidget *parent = nullptr);
    /// False when nothing changed (the row was not touched).
    bool setInputs(const ChannelRowInputs &inputs);
    [[nodiscard]] const ChannelRowInputs &inputs() const { return m_inputs; }
    [[nodiscard]] ChannelItemWrapper *row() const { return m_row; }
    [[nodiscard]] ChannelMemberListView *members() const { return m_members; }
    [[nodiscard]] ui_user::DragItemStateNotifier *dragState() const { return m_dragState; }
    [[nodiscard]] ui_user::DragInBorderWithPlaceHolder *hints() const { return m_hints; }
    [[nodiscard]] DisabledRightPointDrag *dragSource() const { return m_drag; }
    [[nodiscard]] bool acceptsCurrentDrag() const { return m_accepted; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    [[nodiscard]] ChannelRowDropInfo dropInfo() const;
    ChannelListContext *m_context;
    ChannelRowInputs m_inputs;
    ChannelItemWrapper *m_row = nullptr;
    ChannelMemberListView *m_members = nullptr;
    ui_user::DragItemStateNotifier *m_dragState = nullptr;
    ui_user::DragInBorderWithPlaceHolder *m_hints = nullptr;
    DisabledRightPointDrag *m_drag = nullptr;
    std::optional<ChannelDraggableData> m_payload;
    bool m_accepted = false;
};

/// The header of a named group, 36 px: name and expand indicator.
class RawGroupItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit RawGroupItem(ChannelGroup group, QWidget *parent = nullptr);
    void setGroup(const ChannelGroup &group);
    /// Pressed or collapsed-and-not-hovered headers are dim.
    [[nodiscard]] QRgb nameColor() const;
    [[nodiscard]] QSize sizeHint() const override { return {270, 36}; }

Q_SIGNALS:
    void toggled();
    void menuRequested(QPoint globalPos);

protected:
    void tapped(const QPoint &position) override;
    [[nodiscard]] bool handlesSecondaryTaps() const override { return true; }
    void secondaryTapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLooks();
    ChannelGroup m_group;
    ui::ExpandedIcon *m_indicator = nullptr;
};

/// A group header with its drop target, drag source, outline and hover-to-open timer.
class DraggableGroupItem final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kOpenAfter{1000};
    DraggableGroupItem(ChannelListContext *context, ChannelGroup group, QWidget *parent = nullptr);
    bool setGroup(const ChannelGroup &group);
    [[nodiscard]] const ChannelGroup &group() const { return m_group; }
    [[nodiscard]] RawGroupItem *header() const { return m_header; }
    [[nodiscard]] ui_user::DragItemStateNotifier *dragState() const { return m_dragState; }
    [[nodiscard]] ui_user::BorderOutline *outline() const { return m_outline; }
    [[nodiscard]] DisabledRightPointDrag *dragSource() const { return m_drag; }
    [[nodiscard]] bool isOpenTimerPending() const { return m_openTimer.isActive(); }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void openTimerFired();
    ChannelListContext *m_context;
    ChannelGroup m_group;
    RawGroupItem *m_header = nullptr;
    ui_user::BorderOutline *m_outline = nullptr;
    ui_user::DragItemStateNotifier *m_dragState = nullptr;
    DisabledRightPointDrag *m_drag = nullptr;
    QTimer m_openTimer;
    std::optional<ChannelDraggableData> m_payload;
    bool m_accepted = false;
};

/// The 1-px line after a group's last row: lit while a group is dragged over the header.
class GroupEndStrip final : public QWidget {
    Q_OBJECT
public:
    explicit GroupEndStrip(QWidget *parent = nullptr);
    void follow(ui_user::DragItemStateNotifier *state);
    [[nodiscard]] bool isLit() const { return m_lit; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_lit = false;
    QMetaObject::Connection m_connection;
};

} // namespace zeph
