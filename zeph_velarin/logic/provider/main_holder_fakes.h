#pragma once

// Test stand-ins for every supplied row of the main window tree: each records its start and
// close in a shared log and lets the test drive what the tree listens to.

#include "logic/provider/area_change_member_level_holder.h"
#include "logic/provider/changelog_holder.h"
#include "logic/provider/channel_invitation_holder.h"
#include "logic/provider/local_accompaniment_holder.h"
#include "logic/provider/main_holder.h"
#include "logic/provider/mixer_holder.h"
#include "logic/provider/voice_channel_detail_holder.h"
#include "logic/provider/main_holder_slots.h"

#include <QLabel>
#include <QStringList>

#include <memory>

namespace zeph::test_fakes {

struct HolderLog {
    QStringList entries;
    QStringList calls;
};

template <class Base>
class Recording : public Base {
public:
    Recording(QObject *parent, QString name, std::shared_ptr<HolderLog> log)
        : Base(parent)
        , m_name(std::move(name))
        , m_log(std::move(log))
    {
        m_log->entries.append(QStringLiteral("create:") + m_name);
    }
    void start() override { m_log->entries.append(QStringLiteral("start:") + m_name); }
    void close() override { m_log->entries.append(QStringLiteral("close:") + m_name); }
    void call(const QString &what) { m_log->calls.append(what); }

protected:
    QString m_name;
    std::shared_ptr<HolderLog> m_log;
};

class FakeMixer final : public Recording<MixerHolder> {
public:
    using Recording::Recording;
    MixerView current;
    [[nodiscard]] MixerView view() const override { return current; }
    void showVoiceChannelDetailChanged(bool show, bool sync) override
    {
        call(QStringLiteral("mixer.showDetail(%1,%2)").arg(show).arg(sync));
    }
    void stopMicTester() override { call(QStringLiteral("mixer.stopMicTester")); }
    void exitVoice(const QString &reason) override { call(QStringLiteral("mixer.exitVoice(%1)").arg(reason)); }
    void fetchMuteDuration(const QString &areaId) override { call(QStringLiteral("mixer.fetchMuteDuration(%1)").arg(areaId)); }
    void set(MixerView view)
    {
        current = view;
        Q_EMIT viewChanged(view);
    }
};

class FakeVoiceDetail final : public Recording<VoiceChannelDetailHolder> {
public:
    using Recording::Recording;
    bool noMore = false;
    void switchChannelId(const QString &channelId, const QString &areaId) override
    {
        call(QStringLiteral("detail.switchChannel(%1,%2)").arg(channelId, areaId));
    }
    void closeOrOpenPrompt(bool open) override { call(QStringLiteral("detail.prompt(%1)").arg(open)); }
    void switchToggle(bool show) override { call(QStringLiteral("detail.toggle(%1)").arg(show)); }
    [[nodiscard]] bool noMorePrompt() const override { return noMore; }
};

class FakeAccompaniment final : public Recording<LocalAccompanimentHolder> {
public:
    using Recording::Recording;
    void stopSystemAudioLoopback() override { call(QStringLiteral("accompaniment.stopLoopback")); }
};

class FakeMemberLevel final : public Recording<AreaChangeMemberLevelHolder> {
public:
    using Recording::Recording;
    MemberLevelView current;
    [[nodiscard]] MemberLevelView view() const override { return current; }
    void set(MemberLevelView view)
    {
        current = view;
        Q_EMIT viewChanged(view);
    }
};

class FakeChangelog final : public Recording<ChangelogHolder> {
public:
    using Recording::Recording;
    bool needShow = true;
    QCoro::Task<bool> needShowChangeLogDialog() override
    {
        call(QStringLiteral("changelog.need"));
        co_return needShow;
    }
    void setSeenVersionToFile() override { call(QStringLiteral("changelog.seen")); }
    QWidget *buildChangelogView() override
    {
        call(QStringLiteral("changelog.view"));
        return new QLabel(QStringLiteral("更新日志"));
    }
};

class FakeInvitation final : public Recording<ChannelInvitationHolder> {
public:
    using Recording::Recording;
    QWidget *buildInvitationDialog(const ChannelInvitationDetail &detail) override
    {
        call(QStringLiteral("invitation.dialog(%1)").arg(detail.areaId));
        auto *label = new QLabel(QStringLiteral("邀请 ") + detail.areaName);
        label->setObjectName(QStringLiteral("invitationDialog"));
        return label;
    }
};

class FakeHolder final : public Recording<MainHolder> {
public:
    using Recording::Recording;
};

/// Fills every supplied slot of `table` with a recording fake.
inline std::shared_ptr<HolderLog> fillFakes(MainHolderSlots &table)
{
    auto log = std::make_shared<HolderLog>();
    table = MainHolderSlots();
    for (const MainHolderRowInfo &info : mainHolderRows()) {
        if (info.builtIn) {
            continue;
        }
        const QString name = QString::fromLatin1(info.name);
        MainHolderSlots::Factory factory = [log, name](QObject *parent, const QString &) -> MainHolder * {
            return new FakeHolder(parent, name, log);
        };
        switch (info.row) {
        case MainHolderRow::mixer:
            factory = [log, name](QObject *p, const QString &) -> MainHolder * { return new FakeMixer(p, name, log); };
            break;
        case MainHolderRow::voiceChannelDetail:
            factory = [log, name](QObject *p, const QString &) -> MainHolder * { return new FakeVoiceDetail(p, name, log); };
            break;
        case MainHolderRow::localAccompaniment:
            factory = [log, name](QObject *p, const QString &) -> MainHolder * { return new FakeAccompaniment(p, name, log); };
            break;
        case MainHolderRow::areaChangeMemberLevel:
            factory = [log, name](QObject *p, const QString &) -> MainHolder * { return new FakeMemberLevel(p, name, log); };
            break;
        case MainHolderRow::changelog:
            factory = [log, name](QObject *p, const QString &) -> MainHolder * { return new FakeChangelog(p, name, log); };
            break;
        case MainHolderRow::channelInvitation:
            factory = [log, name](QObject *p, const QString &) -> MainHolder * { return new FakeInvitation(p, name, log); };
            break;
        default:
            break;
        }
        table.fill(info.row, factory);
    }
    table.chatHolders = [log](QObject *parent, const QString &tag) {
        return std::array<MainHolder *, 3>{new FakeHolder(parent, QStringLiteral("ChattingBloc:") + tag, log),
                                           new FakeHolder(parent, QStringLiteral("SenderBloc"), log),
                                           new FakeHolder(parent, QStringLiteral("RichEditorBloc:") + tag, log)};
    };
    table.sms = [log](QObject *parent, const QString &) -> MainHolder * { return new FakeHolder(parent, QStringLiteral("SmsBloc"), log); };
    return log;
}

} // namespace zeph::test_fakes
