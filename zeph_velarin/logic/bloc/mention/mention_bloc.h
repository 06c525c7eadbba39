#pragma once

#include "bloc/bloc.h"
#include "data/data/session_context.h"
#include "logic/bloc/mention/mention_event.h"
#include "logic/bloc/mention/mention_state.h"
#include "logic/provider/main_holder.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>

class QTimer;

namespace zeph {

class MainHolderSlots;

/// The mention picker of the main window's composers: reads the keyword before the caret,
/// searches the area's members once the keyword has been still for 100 ms, decides when the
/// list shows, and records the chosen mention for the field listeners to insert.
class MentionBloc final : public bloc::Bloc<MentionEvent, MentionState> {
public:
    static constexpr int kKeywordWindow = 11;
    static constexpr std::chrono::milliseconds kSearchDelay{100};

    /// The member search: area, channel, name (without "@") to members; empty on failure.
    using Search = std::function<QCoro::Task<QList<MentionMember>>(QString areaId, QString channelId, QString name)>;

    /// Without a search the member search of `areas` is used.
    explicit MentionBloc(AreaDataProvider &areas, QObject *parent = nullptr, Search search = {});
    ~MentionBloc() override;

    /// The keyword in the text before the caret: the run from the window's last "@" to its end,
    /// "" when a space comes after it or no "@" is in the window.
    [[nodiscard]] static QString findLongestMentionSubstring(const QString &window);
    /// Number of searches started so far (for tests and benchmarks).
    [[nodiscard]] int searchesStarted() const { return m_searches; }

protected:
    void cancelRunning() override;

private:
    void onTextToKeyWords(MentionTextToKeyWords event, Emitter out);
    void onSearchBegin(MentionSearchBegin event, Emitter out);
    QCoro::Task<> onSearchResult(MentionSearchResult event, Emitter out);
    void onUpdateVisible(MentionUpdateMentionVisible event, Emitter out);
    void onAreaInfo(MentionUpdatedAreaInfo event, Emitter out);
    void onInside(MentionUpdatedInside event, Emitter out);
    void onAddMention(MentionAddMention event, Emitter out);
    void onAddMentionReply(MentionAddMentionReply event, Emitter out);

    Search m_search;
    QPointer<QTimer> m_searchTimer;
    int m_mentionCounter = 0;
    int m_searches = 0;
};

/// The main window's row for the mention picker: owns the one `MentionBloc`.
class MentionHolder final : public MainHolder {
    Q_OBJECT
public:
    MentionHolder(QObject *parent, AreaDataProvider &areas, MentionBloc::Search search = {});
    [[nodiscard]] MentionBloc &bloc() const { return *m_bloc; }
    /// A reply to a message by `uid`: a prefix mention unless the text mentions the user already.
    void addMentionReply(const QString &uid);
    void close() override;

private:
    MentionBloc *m_bloc;
};

/// Installs the holder's factory in the main window's tree; the holders search the members of
/// `session`'s areas.
void fillMentionSlot(MainHolderSlots &holderSlots, const SessionContext &session);

} // namespace zeph
