#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace zeph {

namespace {

/// Sees every key of the application before the focused field and remembers the watched ones.
class KeyRecorder final : public QObject {
public:
    KeyRecorder(RichEditingController *controller) : QObject(controller), m_controller(controller) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // A shortcut override and its key press are one press: record the press only.
            if (event->type() == QEvent::KeyPress) {
                switch (key->key()) {
                case Qt::Key_Left:
                    m_controller->keyHandler(RichEditingController::Key::left);
                    break;
                case Qt::Key_Right:
                    m_controller->keyHandler(RichEditingController::Key::right);
                    break;
                case Qt::Key_Backspace:
                    m_controller->keyHandler(RichEditingController::Key::backspace);
                    break;
                default:
                    break;
                }
            }
        }
        return false;
    }

private:
    RichEditingController *m_controller;
};

TextSelection clamp(TextSelection selection, int length)
{
    if (!selection.isValid()) {
        return selection;
    }
    selection.baseOffset = std::clamp(selection.baseOffset, 0, length);
    selection.extentOffset = std::clamp(selection.extentOffset, 0, length);
    return selection;
}

} // namespace

RichEditingController::RichEditingController(QObject *parent)
    : QObject(parent)
{
}

RichEditingController::~RichEditingController()
{
    dispose();
}

QString RichEditingController::normalizeLineBreaks(const QString &text)
{
    if (!text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

void RichEditingController::setValue(TextEditingValue value)
{
    const int length = int(value.text.size());
    value.selection = clamp(value.selection, length);
    if (value.composing.isValid() && (value.composing.end > length || value.composing.isCollapsed())) {
        value.composing = {};
    }
    if (value == m_value) {
        return;
    }
    m_value = std::move(value);
    notifyListeners();
    Q_EMIT valueChanged();
}

void RichEditingController::setText(const QString &text)
{
    setValue({text, TextSelection::collapsed(int(text.size())), {}});
}

void RichEditingController::setSelection(TextSelection selection)
{
    TextEditingValue next = m_value;
    next.selection = selection;
    setValue(next);
}

void RichEditingController::replaceSelection(const QString &inserted)
{
    const QString plain = normalizeLineBreaks(inserted);
    TextSelection selection = m_value.selection.isValid() ? m_value.selection
                                                          : TextSelection::collapsed(int(m_value.text.size()));
    QString text = m_value.text;
    text.replace(selection.start(), selection.end() - selection.start(), plain);
    setValue({text, TextSelection::collapsed(selection.start() + int(plain.size())), {}});
}

int RichEditingController::addListener(Listener listener)
{
    const int id = m_nextListenerId++;
    m_listeners.push_back({id, std::move(listener)});
    return id;
}

void RichEditingController::removeListener(int id)
{
    for (Entry &entry : m_listeners) {
        if (entry.id == id) {
            entry.listener = nullptr; // removed while an announcement runs: skipped from now on
        }
    }
    std::erase_if(m_listeners, [](const Entry &entry) { return !entry.listener; });
}

void RichEditingController::notifyListeners()
{
    // A copy of the ids: listeners may add or remove listeners, or set the value again (which
    // announces that change in full first).
    std::vector<int> ids;
    ids.reserve(m_listeners.size());
    for (const Entry &entry : m_listeners) {
        ids.push_back(entry.id);
    }
    for (int id : ids) {
        const auto found = std::find_if(m_listeners.begin(), m_listeners.end(),
                                        [id](const Entry &entry) { return entry.id == id; });
        if (found == m_listeners.end() || !found->listener) {
            continue;
        }
        Listener listener = found->listener;
        listener();
    }
}

void RichEditingController::loadMentionConfig()
{
    if (m_mentionConfigLoaded) {
        return;
    }
    m_dealListener = addListener([this] { dealMentionDeleteAndCursor(); });
    m_selectListener = addListener([this] { onSelectedMention(); });
    if (QCoreApplication *app = QCoreApplication::instance()) {
        auto *recorder = new KeyRecorder(this);
        app->installEventFilter(recorder);
        m_keyFilter = recorder;
    }
    m_mentionConfigLoaded = true;
}

void RichEditingController::dispose()
{
    if (m_mentionConfigLoaded) {
        removeListener(m_dealListener);
        removeListener(m_selectListener);
        if (m_keyFilter) {
            if (QCoreApplication *app = QCoreApplication::instance()) {
                app->removeEventFilter(m_keyFilter);
            }
            delete m_keyFilter.data();
        }
        m_mentionConfigLoaded = false;
    }
}

const SpanTree &RichEditingController::buildTextSpan()
{
    if (m_value.text.isEmpty()) {
        return m_empty;
    }
    if (!m_lastSpan || m_lastSpan->source != m_value.text) {
        m_lastSpan = spansOf(m_value.text);
    }
    return *m_lastSpan;
}

SpanTree RichEditingController::spansOf(const QString &text)
{
    // The paragraphs, each with its closing line break.
    std::vector<std::pair<qsizetype, qsizetype>> pieces;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype brk = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype end = brk < 0 ? text.size() : brk + 1;
        pieces.emplace_back(start, end - start);
        start = end;
    }
    const auto sameAs = [&](std::size_t piece, const std::shared_ptr<const ParsedParagraph> &old) {
        return QStringView(text).sliced(pieces[piece].first, pieces[piece].second) == old->text;
    };
    // An edit changes the paragraphs between those it left alone at the start and at the end.
    const std::size_t oldCount = m_paragraphs.size();
    std::size_t head = 0;
    while (head < pieces.size() && head < oldCount && sameAs(head, m_paragraphs[head])) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < pieces.size() - head && tail < oldCount - head
           && sameAs(pieces.size() - 1 - tail, m_paragraphs[oldCount - 1 - tail])) {
        ++tail;
    }
    const MarkdownTextSpanBuilder builder(true);
    // One paragraph edited into one: the one the last spans were made with, kept for comparing.
    const bool oneEdited = oldCount - head - tail == 1 && pieces.size() - head - tail == 1;
    const std::shared_ptr<const ParsedParagraph> edited = oneEdited ? m_paragraphs[head] : nullptr;
    std::vector<std::shared_ptr<const ParsedParagraph>> paragraphs;
    paragraphs.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i < head) {
            paragraphs.push_back(m_paragraphs[i]);
        } else if (i >= pieces.size() - tail) {
            paragraphs.push_back(m_paragraphs[oldCount - (pieces.size() - i)]);
        } else {
            QString own = text.mid(pieces[i].first, pieces[i].second);
            ++m_parsedParagraphs;
            if (edited) {
                if (auto shifted = shiftedParagraph(*edited, own)) {
                    ++m_shiftedParagraphs;
                    paragraphs.push_back(std::move(shifted));
                    continue;
                }
            }
            auto parsed = std::make_shared<ParsedParagraph>();
            parsed->text = std::move(own);
            parsed->parse = MarkdownService::instance().parseParagraph(parsed->text);
            parsed->spans = builder.spansOf(parsed->text, parsed->parse.nodes);
            parsed->parse.nodes.clear();
            paragraphs.push_back(std::move(parsed));
        }
    }
    m_paragraphs = std::move(paragraphs);

    const bool aligned = std::all_of(m_paragraphs.cbegin(), m_paragraphs.cend(),
                                     [](const auto &paragraph) { return paragraph->spans.has_value(); });
    const bool alone = MarkdownService::paragraphsReadAlone(
        m_paragraphs, [](const std::shared_ptr<const ParsedParagraph> &p) -> const MarkdownService::Paragraph & { return p->parse; });
    if (!aligned || !alone) {
        // A mark open in one paragraph closes in a later one: the last spans still hold when the
        // edit stayed inside one plain run; otherwise only the whole text reads right.
        if (edited && m_lastSpan) {
            int paragraphStart = 0;
            for (std::size_t i = 0; i < head; ++i) {
                paragraphStart += int(m_paragraphs[i]->text.size());
            }
            if (auto stretched = stretchedSpans(text, paragraphStart, *edited, *m_paragraphs[head])) {
                return std::move(*stretched);
            }
        }
        m_parsedParagraphs += qsizetype(m_paragraphs.size());
        return builder.parseAndBuild(text);
    }
    SpanTree tree;
    tree.source = text;
    if (m_paragraphs.size() == 1) {
        tree.spans = *m_paragraphs.front()->spans;
        return tree;
    }
    int offset = 0;
    for (const auto &paragraph : m_paragraphs) {
        bool first = true;
        for (InlineSpan span : *paragraph->spans) {
            span.start += offset;
            span.end += offset;
            if (span.chipStart >= 0) {
                span.chipStart += offset;
                span.chipEnd += offset;
            }
            // The line break ends a plain run, which goes on into the next paragraph's first
            // run of the same look, as in one parse.
            if (first && !tree.spans.isEmpty()) {
                InlineSpan &last = tree.spans.last();
                if (last.kind == InlineSpan::Kind::text && span.kind == InlineSpan::Kind::text && last.end == span.start
                    && last.bold == span.bold && last.italic == span.italic && last.strike == span.strike
                    && last.underline == span.underline && last.link == span.link) {
                    last.end = span.end;
                    first = false;
                    continue;
                }
            }
            first = false;
            tree.spans.append(std::move(span));
        }
        offset += int(paragraph->text.size());
    }
    return tree;
}

std::shared_ptr<const RichEditingController::ParsedParagraph> RichEditingController::shiftedParagraph(const ParsedParagraph &before,
                                                                                                    const QString &text)
{
    if (!before.spans || before.spans->isEmpty()) {
        return nullptr;
    }
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.text.size(), text.size());
    while (prefix < shorter && before.text[prefix] == text[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before.text[before.text.size() - 1 - suffix] == text[text.size() - 1 - suffix]) {
        ++suffix;
    }
    const auto word = MarkdownService::plainEditRange(before.text, prefix, before.text.size() - suffix,
                                                       QStringView(text).sliced(prefix, text.size() - suffix - prefix));
    if (!word) {
        return nullptr;
    }
    // The run that holds the range (the last one for a range at the paragraph's end) takes the
    // edit; a marker's id may hold the range, and then its chip would change.
    const QList<InlineSpan> &was = *before.spans;
    const int at = int(std::min(word->first, before.text.size() - 1));
    const auto found = std::upper_bound(was.begin(), was.end(), at, [](int value, const InlineSpan &span) { return value < span.start; });
    if (found == was.begin()) {
        return nullptr;
    }
    const qsizetype index = (found - was.begin()) - 1;
    const InlineSpan &run = was[index];
    if (run.kind != InlineSpan::Kind::text || run.start > word->first || run.end < word->second) {
        return nullptr;
    }
    auto shifted = std::make_shared<ParsedParagraph>();
    shifted->text = text;
    shifted->parse = before.parse;
    QList<InlineSpan> spans = was;
    const int delta = int(text.size() - before.text.size());
    spans[index].end += delta;
    for (qsizetype i = index + 1; i < spans.size(); ++i) {
        InlineSpan &span = spans[i];
        span.start += delta;
        span.end += delta;
        if (span.chipStart >= 0) {
            span.chipStart += delta;
            span.chipEnd += delta;
        }
    }
    shifted->spans = std::move(spans);
    return shifted;
}

std::optional<SpanTree> RichEditingController::stretchedSpans(const QString &text, int paragraphStart, const ParsedParagraph &before,
                                                              const ParsedParagraph &after) const
{
    // Pairing marks across paragraphs reads only the marks, and the rest of a paragraph's parse
    // is its own: with the same marks and the same spans but one plain run longer or shorter,
    // the whole text parses as before with that run changed.
    if (!m_lastSpan || !before.spans || !after.spans || before.parse.marks != after.parse.marks
        || before.spans->size() != after.spans->size()) {
        return std::nullopt;
    }
    // Where the paragraph changed.
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.text.size(), after.text.size());
    while (prefix < shorter && before.text[prefix] == after.text[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before.text[before.text.size() - 1 - suffix] == after.text[after.text.size() - 1 - suffix]) {
        ++suffix;
    }
    const int delta = int(after.text.size() - before.text.size());
    const QList<InlineSpan> &was = *before.spans;
    const QList<InlineSpan> &now = *after.spans;
    qsizetype grown = -1;
    for (qsizetype i = 0; i < was.size(); ++i) {
        InlineSpan moved = was[i];
        if (grown >= 0) {
            moved.start += delta;
            moved.end += delta;
            if (moved.chipStart >= 0) {
                moved.chipStart += delta;
                moved.chipEnd += delta;
            }
        } else if (!(moved == now[i])) {
            // The run that changed must be plain and hold the change: a link grown by text
            // typed after it is not the run the text went into.
            if (moved.kind != InlineSpan::Kind::text || moved.link || moved.start != now[i].start || moved.end + delta != now[i].end
                || !(moved.start < prefix && before.text.size() - suffix < moved.end)) {
                return std::nullopt;
            }
            grown = i;
            moved.end += delta;
        }
        if (!(moved == now[i])) {
            return std::nullopt;
        }
    }
    // The run of the whole text's spans around the change: it must lie strictly inside one plain
    // run there too.
    const int from = paragraphStart + int(prefix);
    const int removedEnd = paragraphStart + int(before.text.size() - suffix);
    const QList<InlineSpan> &spans = m_lastSpan->spans;
    const auto found = std::upper_bound(spans.begin(), spans.end(), from, [](int value, const InlineSpan &span) { return value < span.start; });
    if (found == spans.begin()) {
        return std::nullopt;
    }
    const qsizetype index = (found - spans.begin()) - 1;
    const InlineSpan &run = spans[index];
    if (run.kind != InlineSpan::Kind::text || !(run.start < from && removedEnd < run.end)) {
        return std::nullopt;
    }
    SpanTree tree;
    tree.source = text;
    tree.spans = spans;
    tree.spans[index].end += delta;
    for (qsizetype i = index + 1; i < tree.spans.size(); ++i) {
        InlineSpan &span = tree.spans[i];
        span.start += delta;
        span.end += delta;
        if (span.chipStart >= 0) {
            span.chipStart += delta;
            span.chipEnd += delta;
        }
    }
    return tree;
}

void RichEditingController::dealMentionDeleteAndCursor()
{
    if (!m_lastSpan || !m_lastKey) {
        return;
    }
    // The text before this change is the one the spans were drawn from; the text seen by the
    // last listener run can be older (a text set before the first display).
    m_previousText = m_lastSpan->source;
    m_currentText = m_value.text;
    const Key key = *m_lastKey;
    const TextSelection selection = m_value.selection;
    const InlineSpan *span = m_lastSpan->spanAt(selection.baseOffset, selection.affinity);
    if (span != nullptr && span->isChip()) {
        const int s = span->chipStart;
        const int e = span->chipEnd;
        if (m_currentText.size() < m_previousText.size() && key == Key::backspace) {
            // The press already took one character of the marker; the rest goes with it, once.
            QString text = m_currentText;
            if (s >= 0 && e - 1 <= text.size() && s <= e - 1) {
                text.remove(s, e - 1 - s);
                m_lastKey.reset();
                setValue({text, TextSelection::collapsed(s), {}});
                return;
            }
        } else if (m_currentText.size() == m_previousText.size()) {
            if (key == Key::left || key == Key::right) {
                m_lastKey.reset();
                setValue({m_value.text, TextSelection::collapsed(key == Key::left ? s : e), m_value.composing});
                return;
            }
            m_lastKey.reset();
            return;
        }
    }
    m_lastKey.reset();
}

void RichEditingController::onSelectedMention()
{
    if (!m_lastSpan) {
        return;
    }
    m_previousText = m_currentText;
    m_currentText = m_value.text;
    const TextSelection selection = m_value.selection;
    const InlineSpan *span = m_lastSpan->spanAt(selection.baseOffset, selection.affinity);
    if (span != nullptr && span->isChip() && selection.extentOffset - selection.baseOffset == 1) {
        setValue({m_value.text, TextSelection{span->chipStart, span->chipEnd, selection.affinity}, m_value.composing});
    }
}

} // namespace zeph
