#include "logic/cubit/channel_copy/fake_copy_channel_holder.h"

namespace zeph {

FakeCopyChannelHolder::FakeCopyChannelHolder(Channel source, QString areaId, QObject *parent)
    : CopyChannelHolder(parent)
{
    m_view.name = source.name;
    m_view.source = std::move(source);
    m_view.areaId = std::move(areaId);
}

void FakeCopyChannelHolder::nameChanged(const QString &name)
{
    m_view.name = name;
    Q_EMIT changed();
}

void FakeCopyChannelHolder::setOutcome(std::optional<QString> newChannelId, bool wait)
{
    m_outcome = std::move(newChannelId);
    m_wait = wait;
}

void FakeCopyChannelHolder::submit()
{
    m_sent.append(m_view.nameToSend());
    if (m_wait) {
        return;
    }
    m_view.status = m_outcome ? CreateStatus::succeeded : CreateStatus::failed;
    m_view.newChannelId = m_outcome;
    Q_EMIT changed();
}

} // namespace zeph
