#pragma once

// Settable sources of the channel list's neighbours, for tests, the gallery and the benchmarks.

#include "ui/pages/area/channel_list/channel_list_sources.h"

#include <QSet>
#include <QString>

namespace zeph {

class FakeCurrentVoiceChannel final : public CurrentVoiceChannelSource {
    Q_OBJECT
public:
    using CurrentVoiceChannelSource::CurrentVoiceChannelSource;
    [[nodiscard]] QString currentVoiceChannelId() const override { return m_id; }
    void set(const QString &id);

private:
    QString m_id;
};

class FakeVoiceDetail final : public VoiceDetailSource {
    Q_OBJECT
public:
    using VoiceDetailSource::VoiceDetailSource;
    [[nodiscard]] bool microphoneEnabled() const override { return m_microphone; }
    [[nodiscard]] bool isTalk(const QString &uid, const QString &channelId) const override;
    [[nodiscard]] bool isMuted(const QString &uid, const QString &channelId) const override;
    void setMicrophone(bool on);
    void setTalking(const QString &uid, const QString &channelId, bool talking);
    void setMuted(const QString &uid, const QString &channelId, bool muted);

private:
    bool m_microphone = true;
    QSet<QString> m_talking;
    QSet<QString> m_muted;
};

class FakeDisturb final : public DisturbSource {
    Q_OBJECT
public:
    using DisturbSource::DisturbSource;
    [[nodiscard]] bool isChannelDisturb(const QString &areaId, const QString &channelId) const override;
    void setChannelMuted(const QString &areaId, const QString &channelId, bool muted);

private:
    QSet<QString> m_muted;
};

class FakeSelfUser final : public SelfUserSource {
    Q_OBJECT
public:
    using SelfUserSource::SelfUserSource;
    [[nodiscard]] UserPtr self() const override { return m_user; }
    void set(UserPtr user);

private:
    UserPtr m_user;
};

} // namespace zeph
