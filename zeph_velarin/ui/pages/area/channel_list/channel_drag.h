#pragma once

#include "data/models/channel.h"
#include "logic/bloc/area/area_event.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QMimeData;

namespace ui_user {
class DragItemStateNotifier;
}

namespace zeph {

class AreaBloc;

/// The private MIME type of drags inside the channel list.
inline constexpr char kChannelDragMimeType[] = "application/x-wendro-channel-list-drag";

/// The payload with the process and window it came from: drags of other programs or other
/// windows are refused.
class ChannelDragCodec {
public:
    [[nodiscard]] static QByteArray encode(const ChannelDraggableData &data, const QWidget *source);
    [[nodiscard]] static QMimeData *mimeData(const ChannelDraggableData &data, const QWidget *source);
    /// None unless the bytes are a payload of this process and of `target`'s window.
    [[nodiscard]] static std::optional<ChannelDraggableData> decode(const QByteArray &bytes, const QWidget *target);
    [[nodiscard]] static std::optional<ChannelDraggableData> decode(const QMimeData *mime, const QWidget *target);
    /// The key of a top-level window, made on first use.
    [[nodiscard]] static QString windowKey(const QWidget *widget);
    /// The key of this process.
    [[nodiscard]] static QString processKey();
};

/// What a channel row knows when a payload enters it.
struct ChannelRowDropInfo {
    Channel channel;
    QString groupId;
    bool isLastTextChannel = false;
    bool isLastChildOfGroup = false;
};

/// The acceptance rules. Each runs the drag-state operation the rule names on `state` and says
/// whether the payload is taken; a refused payload leaves nothing lit, except a member over the
/// voice row of its own channel: the outline shows there, the drop is refused.
struct ChannelDropRules {
    [[nodiscard]] static bool onChannelRow(const ChannelDraggableData &payload, const ChannelRowDropInfo &row,
                                           ui_user::DragItemStateNotifier &state);
    [[nodiscard]] static bool onGroupHeader(const ChannelDraggableData &payload, ui_user::DragItemStateNotifier &state);
    /// The event a drop sends; none for a payload the target never takes.
    [[nodiscard]] static std::optional<AreaEvent> dropOnChannelRow(const ChannelDraggableData &payload,
                                                                   const ChannelRowDropInfo &row);
    [[nodiscard]] static std::optional<AreaEvent> dropOnGroupHeader(const ChannelDraggableData &payload,
                                                                    const QString &groupId);
};

/// Makes `view` a drag source for the primary button: a press followed by a move past the
/// platform's drag distance starts a drag of `payload` whose image is `dragView()` grabbed at
/// the pointer's offset within `view`. Off while `enabled()` is false.
class DisabledRightPointDrag final : public QObject {
    Q_OBJECT
public:
    struct Props {
        std::function<bool()> enabled;
        std::function<ChannelDraggableData()> payload;
        /// The view that follows the pointer (deleted after it is grabbed); none: `view` itself.
        std::function<QWidget *()> dragView;
    };
    DisabledRightPointDrag(QWidget *view, Props props);

    [[nodiscard]] bool isEnabled() const { return m_props.enabled && m_props.enabled(); }

    /// Runs a drag; replaced by tests (the default runs `QDrag::exec`).
    using Starter = std::function<void(QWidget *source, QMimeData *mime, const QPixmap &image, QPoint hotSpot)>;
    static void setStarter(Starter starter);
    /// Builds the drag as a press at `pressAt` would and hands it to the starter; false when off.
    bool startDrag(QPoint pressAt);

Q_SIGNALS:
    void dragStarted(const zeph::ChannelDraggableData &payload);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_view;
    Props m_props;
    std::optional<QPoint> m_pressAt;
};

/// The "move all" confirmation: every member of `source` into `target`.
class ChannelAllDrag final : public QWidget {
    Q_OBJECT
public:
    ChannelAllDrag(AreaBloc *bloc, Channel source, Channel target, std::function<void()> close,
                   QWidget *parent = nullptr);
    /// Opens the dialog over `context`'s window.
    static void open(QWidget *context, AreaBloc *bloc, const Channel &source, const Channel &target);

    void confirm();
    void cancel();

private:
    QPointer<AreaBloc> m_bloc;
    Channel m_source;
    Channel m_target;
    std::function<void()> m_close;
    bool m_done = false;
};

} // namespace zeph
