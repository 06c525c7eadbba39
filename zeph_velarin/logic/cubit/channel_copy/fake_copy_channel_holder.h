#pragma once

#include "logic/cubit/channel_copy/copy_channel_holder.h"

#include <QStringList>

#include <optional>

namespace zeph {

/// A copy that answers what the test or sheet decides: submit records the name sent and moves
/// to the set outcome (a new id: succeeded; none: failed), or stays creating when told to wait.
class FakeCopyChannelHolder final : public CopyChannelHolder {
    Q_OBJECT
public:
    FakeCopyChannelHolder(Channel source, QString areaId, QObject *parent = nullptr);
    [[nodiscard]] const CopyChannelView &view() const override { return m_view; }
    void nameChanged(const QString &name) override;
    void submit() override;

    /// The outcome of the next submit.
    void setOutcome(std::optional<QString> newChannelId, bool wait = false);
    [[nodiscard]] const QStringList &sent() const { return m_sent; }

private:
    CopyChannelView m_view;
    std::optional<QString> m_outcome;
    bool m_wait = false;
    QStringList m_sent;
};

} // namespace zeph
