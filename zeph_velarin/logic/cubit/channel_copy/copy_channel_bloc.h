#pragma once

#include "logic/cubit/channel_copy/copy_channel_holder.h"

#include <qcoro/qcorotask.h>

#include <variant>

namespace zeph {

class AuthDataProvider;

/// The copy in progress. Equal when the status, the new name and the new id are (no id reads as
/// ""): the source channel and the area never change.
struct CopyChannelState : CopyChannelView {
    friend bool operator==(const CopyChannelState &a, const CopyChannelState &b)
    {
        return a.status == b.status && a.name == b.name
            && a.newChannelId.value_or(QString()) == b.newChannelId.value_or(QString());
    }
};

struct CopyChannelNameEvent {
    QString name;
};
struct CopyChannelSubmitEvent {};
using CopyChannelEvent = std::variant<CopyChannelNameEvent, CopyChannelSubmitEvent>;

/// Copies a channel with its settings and permissions under a new name. A submit while a copy
/// is in flight is dropped, so a burst of presses makes one copy; the outcome is `succeeded`
/// (with the new id when the service names one, and the toast "频道已复制") or `failed` (the
/// service's message is the REST layer's to show).
class CopyChannelBloc final : public CopyChannelHolder {
    Q_OBJECT
public:
    CopyChannelBloc(AuthDataProvider &identity, QString areaId, Channel source, QObject *parent = nullptr);

    [[nodiscard]] const CopyChannelView &view() const override { return m_state; }
    [[nodiscard]] const CopyChannelState &state() const { return m_state; }
    [[nodiscard]] bool isBusy() const { return m_inFlight; }
    void add(CopyChannelEvent event);
    void nameChanged(const QString &name) override { add(CopyChannelNameEvent{name}); }
    void submit() override { add(CopyChannelSubmitEvent{}); }

private:
    QCoro::Task<> copy();
    void publish(CopyChannelState next);

    AuthDataProvider &m_identity;
    CopyChannelState m_state;
    bool m_inFlight = false;
};

} // namespace zeph
