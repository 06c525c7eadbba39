#include "logic/bloc/mention/mention_bloc.h"

#include "data/data/area/area_data_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "timing/durations.h"

#include <QTimer>

#include <algorithm>

namespace zeph {

MentionBloc::MentionBloc(AreaDataProvider &areas, QObject *parent, Search search)
    : Bloc(MentionState{}, parent)
    , m_search(std::move(search))
{
    if (!m_search) {
        m_search = [&areas](QString areaId, QString channelId, QString name) {
            return areas.mentionList(std::move(areaId), std::move(channelId), std::move(name));
        };
    }
    on<MentionTextToKeyWords>(&MentionBloc::onTextToKeyWords);
    on<MentionSearchBegin>(&MentionBloc::onSearchBegin, bloc::Policy::sequential());
    on<MentionSearchResult>(&MentionBloc::onSearchResult);
    on<MentionUpdateMentionVisible>(&MentionBloc::onUpdateVisible);
    on<MentionUpdatedAreaInfo>(&MentionBloc::onAreaInfo);
    on<MentionUpdatedInside>(&MentionBloc::onInside, bloc::Policy::restartable());
    on<MentionAddMention>(&MentionBloc::onAddMention);
    on<MentionAddMentionReply>(&MentionBloc::onAddMentionReply);
}

MentionBloc::~MentionBloc()
{
    delete m_searchTimer;
}

void MentionBloc::cancelRunning()
{
    delete m_searchTimer;
    Bloc::cancelRunning();
}

QString MentionBloc::findLongestMentionSubstring(const QString &window)
{
    QString accumulator;
    for (const QChar unit : window) {
        if (unit == QLatin1Char('@')) {
            accumulator = QStringLiteral("@");
        } else if (!accumulator.isEmpty() && unit != QLatin1Char(' ')) {
            accumulator.append(unit);
        } else {
            accumulator.clear();
        }
    }
    return accumulator;
}

void MentionBloc::onTextToKeyWords(MentionTextToKeyWords event, Emitter out)
{
    MentionState next = state();
    next.currentContentText = event.text;
    out(std::move(next));
    if (!event.search) {
        return;
    }
    const int end = std::max(event.selectionBase, event.selectionExtent);
    if (event.selectionBase == event.selectionExtent && end >= 0) {
        const int clampedEnd = std::min(end, static_cast<int>(event.text.size()));
        const int start = std::max(clampedEnd - kKeywordWindow, 0);
        const QString window = event.text.mid(start, clampedEnd - start);
        if (!window.isEmpty() && window.contains(QLatin1Char('@'))
            && window.lastIndexOf(QLatin1Char(' ')) <= window.lastIndexOf(QLatin1Char('@'))) {
            add(MentionSearchBegin{findLongestMentionSubstring(window)});
            return;
        }
    }
    add(MentionSearchBegin{QString()});
}

void MentionBloc::onSearchBegin(MentionSearchBegin event, Emitter out)
{
    MentionState next = state();
    next.currentMentionKeyWords = event.keyWords;
    out(std::move(next));
    const bool hasAt = event.keyWords.contains(QLatin1Char('@'));
    if (state().mentionVisible && !hasAt) {
        add(MentionUpdateMentionVisible{false});
    }
    if (!state().currentContentText.isEmpty() && hasAt) {
        delete m_searchTimer;
        auto *timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(timing::scaled(kSearchDelay));
        connect(timer, &QTimer::timeout, this, [this, timer] {
            timer->deleteLater();
            if (!isClosed()) {
                add(MentionSearchResult{});
            }
        });
        m_searchTimer = timer;
        timer->start();
    }
}

QCoro::Task<> MentionBloc::onSearchResult(MentionSearchResult, Emitter out)
{
    const QString keyWords = state().currentMentionKeyWords;
    if (keyWords.isEmpty()) {
        co_return;
    }
    ++m_searches;
    auto search = m_search(state().currentAreaId, state().currentChannelId, keyWords.mid(1));
    const QList<MentionMember> members = co_await std::move(search);
    // An answer for a keyword the user has typed past is stale: a newer search decides.
    if (out.isDone() || state().currentMentionKeyWords != keyWords) {
        co_return;
    }
    const bool visible = !members.isEmpty() && state().currentMentionKeyWords.contains(QLatin1Char('@'));
    MentionState next = state();
    next.searchResultList = members;
    out(std::move(next));
    add(MentionUpdateMentionVisible{visible});
}

void MentionBloc::onUpdateVisible(MentionUpdateMentionVisible event, Emitter out)
{
    MentionState next = state();
    next.mentionVisible = event.visible;
    out(std::move(next));
}

void MentionBloc::onAreaInfo(MentionUpdatedAreaInfo event, Emitter out)
{
    MentionState next = state();
    next.currentAreaId = event.areaId;
    next.currentChannelId = event.channelId;
    out(std::move(next));
}

void MentionBloc::onInside(MentionUpdatedInside event, Emitter out)
{
    MentionState next = state();
    next.inside = event.inside;
    out(std::move(next));
}

void MentionBloc::onAddMention(MentionAddMention event, Emitter out)
{
    MentionState next = state();
    // A counter rather than the clock, so two choices within one millisecond both insert.
    next.currentMentionTimes = ++m_mentionCounter;
    next.currentMentionUid = event.uid;
    next.addAsPrefix = event.addAsPrefix;
    next.needDeleteKeywords = event.needDeleteKeywords;
    out(std::move(next));
}

void MentionBloc::onAddMentionReply(MentionAddMentionReply event, Emitter)
{
    const QList<Mention> mentions = state().mentionList();
    const bool already = std::any_of(mentions.begin(), mentions.end(),
                                     [&](const Mention &mention) { return mention.uid == event.uid; });
    if (!already) {
        add(MentionAddMention{event.uid, false, true});
    }
}

MentionHolder::MentionHolder(QObject *parent, AreaDataProvider &areas, MentionBloc::Search search)
    : MainHolder(parent)
    , m_bloc(new MentionBloc(areas, this, std::move(search)))
{
}

void MentionHolder::addMentionReply(const QString &uid)
{
    if (!m_bloc->isClosed()) {
        m_bloc->add(MentionAddMentionReply{uid});
    }
}

void MentionHolder::close()
{
    m_bloc->close();
}

void fillMentionSlot(MainHolderSlots &holderSlots, const SessionContext &session)
{
    holderSlots.fill(MainHolderRow::mention, [&areas = session.areas()](QObject *parent, const QString &) -> MainHolder * {
        return new MentionHolder(parent, areas);
    });
}

} // namespace zeph
