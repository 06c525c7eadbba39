// Message rows: building and laying out 1,000 rows of mixed kinds (per row: a new row widget
// measured at its width, a reused row rebound to a message whose height the list already
// knows, and the pure layout), one hover change on a list of 10 or 1,000 messages, and a full
// screen of rows painted (time, and heap allocations per row paint).

#include "data/data/session_context.h"
#include "data/data/user_data_provider.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"
#include "ui/pages/chat/messages/message_decoration/message_hovering.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

// Heap allocations made by the UI thread while counting is on. The allocator's entry points are
// interposed, not only operator new: Qt's strings and containers allocate with malloc, and
// operator new ends there too. A sanitizer build keeps its own allocator and counts nothing.
namespace alloc_count {
thread_local bool counting = false;
thread_local std::uint64_t count = 0;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kAvailable = false;
#else
constexpr bool kAvailable = true;
#endif
} // namespace alloc_count

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);

void *malloc(std::size_t size) noexcept
{
    alloc_count::count += alloc_count::counting ? 1 : 0;
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size) noexcept
{
    alloc_count::count += alloc_count::counting ? 1 : 0;
    return __libc_calloc(count, size);
}

void *realloc(void *pointer, std::size_t size) noexcept
{
    alloc_count::count += alloc_count::counting ? 1 : 0;
    return __libc_realloc(pointer, size);
}

void *aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    alloc_count::count += alloc_count::counting ? 1 : 0;
    return __libc_memalign(alignment, size);
}

int posix_memalign(void **out, std::size_t alignment, std::size_t size) noexcept
{
    alloc_count::count += alloc_count::counting ? 1 : 0;
    void *pointer = __libc_memalign(alignment, size);
    if (pointer == nullptr) {
        return ENOMEM;
    }
    *out = pointer;
    return 0;
}
}
#endif

namespace {

using namespace zeph;

constexpr int kWidth = 480;

void prepareSenders()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    UserBadge staff;
    staff.type = UserBadgeType::staff;
    staff.name = QStringLiteral("官方");
    for (int i = 0; i < 8; ++i) {
        auto user = std::make_shared<User>();
        user->uid = QStringLiteral("bench-u%1").arg(i);
        user->name = i % 3 == 0 ? QStringLiteral("一位名字很长很长很长很长很长的成员%1").arg(i) : QStringLiteral("成员%1").arg(i);
        user->role = i % 4 == 0 ? UserRoles::vip : UserRoles::normal;
        if (i % 2 == 0) {
            user->badges = {staff};
        }
        UserDataProvider::instance().putUser(user);
    }
}

// Every tenth message of a kind with a card, some framed, some with reactions, a few failed:
// the mix of a busy channel.
QList<Message> mixed(int count)
{
    prepareSenders();
    QList<Message> out;
    out.reserve(count);
    const qint64 start = (1700000000000LL) * 1000;
    for (int i = 0; i < count; ++i) {
        auto fill = [&](MessageCommon &m) {
            m.id = QStringLiteral("bench-%1").arg(i);
            m.senderUid = QStringLiteral("bench-u%1").arg(i % 8);
            m.state = i % 97 == 5 ? MessageStatus::failed : MessageStatus::success;
            // A new day every 50 messages, so some rows carry a divider.
            m.timestamp = start + qint64(i / 50) * 86400000000LL + qint64(i % 50) * 60000000LL;
            m.refresh = 1;
            if (i % 7 == 3) {
                for (int r = 0; r < 1 + i % 4; ++r) {
                    MessageReaction reaction;
                    reaction.emoji.character = QStringLiteral("👍");
                    reaction.count = 1 + r * 37;
                    m.reactions.append(reaction);
                }
            }
        };
        if (i % 10 == 9) {
            ImageMessage m;
            fill(m);
            out.append(Message(m));
        } else if (i % 10 == 8 && i % 20 == 8) {
            FileMessage m;
            fill(m);
            out.append(Message(m));
        } else {
            TextMessage m;
            fill(m);
            m.content = i % 5 == 0 ? QStringLiteral("一条比较长的消息，用来看看换行之后的样子。它会在四百八十像素宽的列表里折成好几行，"
                                                    "这样布局就要真的去排版文字，而不只是量一行。")
                                   : QStringLiteral("消息 %1").arg(i);
            if (i % 13 == 0) {
                m.styles = {i % 26 == 0 ? MessageBackgroundStyle::official : MessageBackgroundStyle::important};
            }
            out.append(Message(m));
        }
    }
    return out;
}

MessageRowContext contextAt(const QList<Message> &messages, int i)
{
    MessageRowContext context;
    context.isFirst = i == 0;
    context.hasDataSplit = i == 0
        || ExtensionMessageTimestamp::date(messages[i - 1]) != ExtensionMessageTimestamp::date(messages[i]);
    return context;
}

// Building: one new row widget per message, bound and measured at the list's width (what the
// list does the first time a message comes into view).
void BM_RowsBuildCold(benchmark::State &state)
{
    const auto messages = mixed(int(state.range(0)));
    MessageRowsFactory factory;
    QWidget parent;
    parent.resize(kWidth, 800);
    qint64 rows = 0;
    for (auto _ : state) {
        for (int i = 0; i < messages.size(); ++i) {
            QWidget *row = factory.create(&parent);
            factory.bind(row, messages[i], contextAt(messages, i));
            row->resize(kWidth, factory.heightForWidth(row, kWidth));
            benchmark::DoNotOptimize(row->height());
            delete row;
            ++rows;
        }
    }
    state.SetItemsProcessed(rows);
    state.counters["us_per_row"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                      benchmark::Counter::kIs1000);
}
BENCHMARK(BM_RowsBuildCold)->Arg(1000)->Unit(benchmark::kMillisecond);

// From the cache: a row scrolled back in is one of the pooled widgets rebound to its message
// at the width it was measured at; its height comes from the list's cache, not from a measure.
void BM_RowsRebindFromCache(benchmark::State &state)
{
    const auto messages = mixed(int(state.range(0)));
    MessageRowsFactory factory;
    QWidget parent;
    parent.resize(kWidth, 800);
    QList<QWidget *> pool;
    QList<int> heights;
    for (int i = 0; i < 24; ++i) {
        pool.append(factory.create(&parent));
    }
    for (int i = 0; i < messages.size(); ++i) {
        factory.bind(pool[0], messages[i], contextAt(messages, i));
        heights.append(factory.heightForWidth(pool[0], kWidth));
    }
    qint64 rows = 0;
    for (auto _ : state) {
        for (int i = 0; i < messages.size(); ++i) {
            QWidget *row = pool[i % pool.size()];
            row->resize(kWidth, heights[i]);
            factory.bind(row, messages[i], contextAt(messages, i));
            ++rows;
        }
    }
    state.SetItemsProcessed(rows);
    state.counters["us_per_row"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                      benchmark::Counter::kIs1000);
}
BENCHMARK(BM_RowsRebindFromCache)->Arg(1000)->Unit(benchmark::kMillisecond);

// The layout alone: where every part of the row goes, as the list's height cache computes it.
void BM_RowsLayoutOnly(benchmark::State &state)
{
    const auto messages = mixed(int(state.range(0)));
    const auto theme = app_theme::MessageTheme::timeline();
    qint64 rows = 0;
    for (auto _ : state) {
        for (int i = 0; i < messages.size(); ++i) {
            benchmark::DoNotOptimize(layoutMessageRow(messages[i], contextAt(messages, i), kWidth, theme).height);
            ++rows;
        }
    }
    state.SetItemsProcessed(rows);
    state.counters["us_per_row"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                      benchmark::Counter::kIs1000);
}
BENCHMARK(BM_RowsLayoutOnly)->Arg(1000)->Unit(benchmark::kMillisecond);

// The newest 16 of `count` mixed messages, shown in a list on screen as the conversation opens.
struct ShownTimeline {
    explicit ShownTimeline(int count)
        : bloc(QStringLiteral("bench"), SessionContext::application(), windowOf(count))
        , list(bloc)
    {
        list.resize(kWidth, 720);
        list.show();
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    static ChattingState windowOf(int count)
    {
        ChattingState window = ChattingState{}.withMessages(mixed(count));
        window.sessionId = QStringLiteral("bench");
        window.pending = false;
        window.anchorMessageStartId = window.messages()[std::max(0, count - 16)].id();
        window.anchorMessageEndId = window.messages().last().id();
        return window;
    }
    [[nodiscard]] MessagesScrollView *view() const { return list.stack() ? list.stack()->view() : nullptr; }

    ChattingBloc bloc;
    MessageList list;
};

// A hover change between two rows on screen, until both rows have taken it (the lit state
// follows on the next loop turn). Only the rows on screen and in the margin exist, so the cost
// must not grow with the messages loaded.
void BM_RowsHoverChange(benchmark::State &state)
{
    ShownTimeline shown(int(state.range(0)));
    MessagesScrollView *view = shown.view();
    if (!view) {
        state.SkipWithError("the list never showed its rows");
        return;
    }
    QList<MessageRow *> rows;
    for (auto *row : view->findChildren<MessageRow *>()) {
        if (row->isVisible() && row->message() && !row->geometryNow().empty) {
            rows.append(row);
        }
    }
    if (rows.size() < 2) {
        state.SkipWithError("fewer than two rows on screen");
        return;
    }
    auto &scope = MessageHoverNotifier::scope(MessageHoverScope::messageList);
    int turn = 0;
    for (auto _ : state) {
        MessageRow *next = rows[turn % 2];
        MessageRow *previous = rows[(turn + 1) % 2];
        ++turn;
        scope.addHoveringByMessageId(next->message()->id());
        while (!next->lit() || previous->lit()) {
            QCoreApplication::processEvents();
        }
    }
    state.counters["row_widgets"] = view->rowWidgetCount();
    state.counters["messages_loaded"] = double(state.range(0));
    MessageHoverNotifier::resetForTest();
}
BENCHMARK(BM_RowsHoverChange)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The painting any widget pays (its painter and the render's redirection), to tell a row's own
// allocations from the frame's.
class BlankWidget final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
    }
};

// A full screen of rows (480 x 720, the mixed channel) painted once per iteration, each row
// alone into one canvas. Counted on the UI thread during the rows' paint only: the heap
// allocations per row paint beyond what painting a blank widget the same way costs (the target
// is none), the rows that paint without any, and the paint time of the screen.
void BM_RowsPaintScreen(benchmark::State &state)
{
    ShownTimeline shown(int(state.range(0)));
    MessagesScrollView *view = shown.view();
    if (!view) {
        state.SkipWithError("the list never showed its rows");
        return;
    }
    QWidget *viewport = view->viewport();
    QList<MessageRow *> rows;
    for (auto *row : viewport->findChildren<MessageRow *>()) {
        if (row->isVisible() && row->message() && !row->geometryNow().empty
            && row->geometry().intersects(viewport->rect())) {
            rows.append(row);
        }
    }
    if (rows.isEmpty()) {
        state.SkipWithError("no rows on screen");
        return;
    }
    BlankWidget blank(viewport);
    blank.setGeometry(-2 * kWidth, 0, kWidth, 100);
    blank.show();
    QImage canvas(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    const auto only = QWidget::RenderFlags();
    auto paintRows = [&](QList<std::uint64_t> *perRow) {
        for (int i = 0; i < rows.size(); ++i) {
            const std::uint64_t before = alloc_count::count;
            alloc_count::counting = true;
            rows[i]->render(&painter, rows[i]->pos(), QRegion(), only);
            alloc_count::counting = false;
            if (perRow) {
                (*perRow)[i] += alloc_count::count - before;
            }
        }
    };
    paintRows(nullptr); // caches warm: glyphs, icons, text layouts
    std::uint64_t baseline = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t before = alloc_count::count;
        alloc_count::counting = true;
        blank.render(&painter, QPoint(), QRegion(), only);
        alloc_count::counting = false;
        baseline += alloc_count::count - before;
    }
    const double blankPerPaint = double(baseline) / 4.0;
    QList<std::uint64_t> perRow(rows.size(), 0);
    qint64 totalNs = 0;
    qint64 screens = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        paintRows(&perRow);
        totalNs += clock.nsecsElapsed();
        ++screens;
    }
    painter.end();
    std::uint64_t total = 0;
    int clean = 0;
    double worst = 0;
    double worstWithPainter = 0;
    for (const std::uint64_t n : perRow) {
        total += n;
        const double all = double(n) / double(std::max<qint64>(1, screens));
        const double own = all - blankPerPaint;
        worst = std::max(worst, own);
        worstWithPainter = std::max(worstWithPainter, all);
        clean += own <= 0 ? 1 : 0;
    }
    const double paints = double(rows.size()) * double(std::max<qint64>(1, screens));
    state.counters["rows_on_screen"] = double(rows.size());
    state.counters["paint_us_per_screen"] = screens > 0 ? double(totalNs) / double(screens) / 1000.0 : 0;
    if (alloc_count::kAvailable) {
        state.counters["allocs_per_row_paint"] = std::max(0.0, double(total) / paints - blankPerPaint);
        state.counters["allocs_worst_row"] = worst;
        state.counters["rows_without_alloc"] = clean;
        state.counters["allocs_blank_widget_paint"] = blankPerPaint;
        // The same without the blank widget's share taken off: what a row's paint costs in all.
        state.counters["allocs_per_row_paint_with_painter"] = double(total) / paints;
        state.counters["allocs_worst_row_with_painter"] = worstWithPainter;
    }
    MessageHoverNotifier::resetForTest();
}
BENCHMARK(BM_RowsPaintScreen)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
