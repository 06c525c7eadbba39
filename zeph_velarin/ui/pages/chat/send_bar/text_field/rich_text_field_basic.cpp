#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"


#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethod>

#include "app_theme/app_colors.h"
#include "ui/pages/chat/send_bar/text_widget/mention_text.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/text_and_icons/text_lines.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace zeph {

namespace {

constexpr int kPaddingX = 4;
constexpr int kPaddingY = 4;
constexpr QChar kChipChar(0x2007);     // figure space, widened to the chip
constexpr QChar kFollowerChar(0x2060); // word joiner: zero width, no break
const QColor kBright = QColor::fromRgba(app_theme::AppColors::composerText);
const QColor kDim = QColor::fromRgba(app_theme::AppColors::textSecondary);
const QColor kMarkColour = QColor::fromRgba(app_theme::AppColors::composerMark);
const QColor kLinkColour = QColor::fromRgba(app_theme::AppColors::composerLink);
const QColor kChipColour = QColor::fromRgba(app_theme::AppColors::composerChip);
const QColor kSelection = QColor::fromRgba(app_theme::AppColors::composerSelection);
constexpr qreal kAway = 1e6;

// A character that is right-to-left or changes the direction of those around it.
bool readsBothWays(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

} // namespace

RichTextFieldBasic::RichTextFieldBasic(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
    , m_controller(m_props.controller)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    QFont font = this->font();
    font.setPixelSize(m_props.fontPixelSize);
    setFont(font);
    if (m_controller) {
        // Drawn on the next paint, not now: the chip rules of a change must still see the
        // spans of the text before it.
        m_listener = m_controller->addListener([this] {
            m_dirty = true;
            updateGeometry();
            update();
        });
    }
}

RichTextFieldBasic::~RichTextFieldBasic()
{
    if (m_controller) {
        m_controller->removeListener(m_listener);
    }
}

int RichTextFieldBasic::lineHeight() const
{
    return qCeil(QFontMetricsF(font()).height());
}

QString RichTextFieldBasic::displayText()
{
    ensureLayout();
    return m_display;
}

namespace {

// The style bits of a span that its format depends on; 0 is the field's own font and colour.
int styleKey(const InlineSpan &span)
{
    return (span.bold ? 1 : 0) | (span.italic ? 2 : 0) | (span.strike ? 4 : 0) | (span.underline ? 8 : 0)
           | (span.kind == InlineSpan::Kind::mark ? 16 : 0) | (span.link ? 32 : 0);
}

} // namespace

QTextCharFormat RichTextFieldBasic::styleFormat(int key)
{
    const auto found = m_styleFormats.constFind(key);
    if (found != m_styleFormats.cend()) {
        return *found;
    }
    QTextCharFormat format;
    QFont spanFont = font();
    spanFont.setBold(key & 1);
    spanFont.setItalic(key & 2);
    spanFont.setStrikeOut(key & 4);
    spanFont.setUnderline(key & 8);
    format.setFont(spanFont);
    if (key & 16) {
        format.setForeground(kMarkColour);
    } else if (key & 32) {
        format.setForeground(kLinkColour);
    }
    m_styleFormats.insert(key, format);
    return format;
}

bool RichTextFieldBasic::chipLabelsChanged(const SpanTree &tree) const
{
    qsizetype index = 0;
    for (const InlineSpan &span : tree.spans) {
        if (span.kind != InlineSpan::Kind::chip) {
            continue;
        }
        if (index >= m_chips.size() || m_chips[index].start != span.start
            || m_chips[index].label != MentionText::label(span.mentionId)) {
            return true;
        }
        ++index;
    }
    return index != m_chips.size();
}

void RichTextFieldBasic::ensureLayout()
{
    if (!m_controller) {
        return;
    }
    const QString &text = m_controller->text();
    const int width = std::max(1, this->width() - 2 * kPaddingX);
    if (!m_dirty && text == m_laidOutText && width == m_laidOutWidth && font() == m_formatFont) {
        return;
    }
    m_dirty = false;
    // Asked every time the value changed: the chip rules read the spans of the text as it is now.
    const SpanTree &tree = m_controller->buildTextSpan();
    bool whole = m_blocks.empty() || width != m_laidOutWidth;
    if (font() != m_formatFont) {
        m_formatFont = font();
        m_styleFormats.clear();
        m_labelWidths.clear();
        whole = true;
    } else if (text == m_laidOutText && width == m_laidOutWidth && !chipLabelsChanged(tree)) {
        return; // only the selection or the composing range moved: the lines stay as they are
    }
    m_laidOutText = text;
    m_laidOutWidth = width;
    m_chips.clear();

    QString display = text;
    for (QChar &c : display) {
        if (c == QLatin1Char('\n')) {
            c = QChar::LineSeparator;
        }
    }
    QList<Run> runs;
    const QFontMetricsF metrics(font());
    int lastKey = -1; // the style of the last run when it may be extended, else -1
    for (const InlineSpan &span : tree.spans) {
        if (span.kind == InlineSpan::Kind::chip) {
            const QString label = MentionText::label(span.mentionId);
            m_chips.append({span.start, label, std::nullopt});
            display[span.start] = kChipChar;
            auto width = m_labelWidths.constFind(label);
            if (width == m_labelWidths.cend()) {
                width = m_labelWidths.insert(label, metrics.horizontalAdvance(label) + 4);
            }
            runs.append({span.start, span.end - span.start, styleKey(span), *width - metrics.horizontalAdvance(kChipChar)});
            lastKey = -1;
            continue;
        }
        if (span.kind == InlineSpan::Kind::chipFollower) {
            display[span.start] = kFollowerChar;
        }
        const int key = styleKey(span);
        if (key == 0) {
            lastKey = -1; // the layout's own font and the painter's pen: no range needed
            continue;
        }
        if (key == lastKey && runs.last().start + runs.last().length == span.start) {
            runs.last().length += span.end - span.start;
            continue;
        }
        runs.append({span.start, span.end - span.start, key, -1});
        lastKey = key;
    }
    // Letters of both directions order themselves across line breaks: such a body stays one
    // layout. A body of left-to-right text alone reads the same paragraph by paragraph.
    const bool oneLayout = std::any_of(display.cbegin(), display.cend(), [](QChar c) { return readsBothWays(c); });
    const Qt::LayoutDirection direction = oneLayout || display.isEmpty() ? Qt::LayoutDirectionAuto : Qt::LeftToRight;
    if (display.isEmpty() || m_display.isEmpty() || oneLayout || direction != m_direction) {
        whole = true;
    }
    std::vector<Block> old;
    if (whole) {
        m_lineChars = 0; // measured again at this width
    }
    if (!whole) {
        old = std::move(m_blocks);
    }
    m_blocks.clear();
    std::swap(m_display, display);
    std::swap(m_runs, runs);
    m_direction = direction;
    layOutBlocks(std::move(old), display, runs);
}

QList<QTextLayout::FormatRange> RichTextFieldBasic::formatsIn(int from, int to)
{
    QList<QTextLayout::FormatRange> formats;
    auto run = std::lower_bound(m_runs.cbegin(), m_runs.cend(), from,
                                [](const Run &r, int offset) { return r.start + r.length <= offset; });
    for (; run != m_runs.cend() && run->start < to; ++run) {
        QTextCharFormat format = styleFormat(run->key);
        if (run->spacing >= 0) {
            format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            format.setFontLetterSpacing(run->spacing);
            format.setForeground(Qt::transparent);
        }
        const int start = std::max(run->start, from);
        formats.append({start - from, std::min(run->start + run->length, to) - start, format});
    }
    return formats;
}

namespace {

// Whether a long paragraph may be cut into stretches before `at`, a line start of its wrap: the
// lines from there on then break, shape and measure as in one layout of the paragraph. Only after
// a plain space and before a character that starts a grapheme and a word of its own, or between
// two ideographs (they neither join nor kern), so no cluster, combining mark, surrogate pair,
// joined word or chip is ever cut.
bool cutsCleanly(const QString &display, int at)
{
    if (at <= 0 || at >= display.size()) {
        return false;
    }
    const QChar before = display.at(at - 1);
    const QChar c = display.at(at);
    if (c.isSurrogate() || c.isMark() || c.isSpace() || c == kChipChar || c == kFollowerChar) {
        return false;
    }
    if (before == u' ') {
        return c.isLetterOrNumber() || c.isPunct() || c.isSymbol();
    }
    return !before.isSurrogate() && before.script() == QChar::Script_Han && c.script() == QChar::Script_Han;
}

} // namespace

RichTextFieldBasic::Block RichTextFieldBasic::layOutBlock(int pos, qreal top, int target)
{
    const int size = int(m_display.size());
    const int separator = m_direction == Qt::LayoutDirectionAuto ? -1 : int(m_display.indexOf(QChar::LineSeparator, pos));
    const int paragraphEnd = separator < 0 ? size : separator + 1;
    // A long left-to-right paragraph is laid out in stretches of about `stretch` characters,
    // each from a line start of the whole paragraph's wrap. A stretch's layout reads on past its
    // end (`lookahead`), so its last line breaks as it does with the rest of the paragraph
    // behind it; the lines past its end are put out of sight.
    const int stretch = m_direction == Qt::LeftToRight ? std::max(1, m_props.stretchLength) : size;
    // Half a line more than the longest line seen, so the line at the cut is not the last.
    const int lineChars = m_lineChars > 0 ? m_lineChars
                                          : int(m_laidOutWidth / std::max<qreal>(1, QFontMetricsF(font()).averageCharWidth())) + 1;
    const int lookahead = 16 + lineChars * 3 / 2;
    // Where the stretch should end: at the next stretch kept from before an edit, if near. A
    // body laid out afresh (a new width, a new text) takes stretches twice as long, so it reads
    // on past fewer ends; an edit cuts such a stretch in two on its first keystroke there.
    const bool aimAtTarget = target > pos && target < paragraphEnd && target - pos <= qint64(stretch) * 3 / 2;
    const qint64 aim = aimAtTarget ? target : qint64(pos) + (target < 0 && m_layingOutAfresh ? 2 * qint64(stretch) : stretch);
    // A rest no longer than a stretch is laid out to the paragraph's end.
    qint64 end = paragraphEnd - pos <= std::max<qint64>(aim - pos, stretch) + lookahead ? paragraphEnd : std::min<qint64>(paragraphEnd, aim + lookahead);
    for (;;) {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(m_direction);
        auto layout = std::make_unique<QTextLayout>(m_display.mid(pos, end - pos), font());
        // The shaped glyphs stay with the lines: paints, caret and chip measures reuse them
        // instead of shaping the visible lines again.
        layout->setCacheEnabled(true);
        layout->setTextOption(option);
        layout->setFormats(formatsIn(pos, int(end)));
        ui::layoutTextLines(*layout, m_laidOutWidth);
        ++m_layoutCounts.layouts;
        m_layoutCounts.characters += end - pos;
        const int count = layout->lineCount();
        if (end == paragraphEnd) {
            // The empty line a layout makes after a paragraph's closing line break is the next
            // paragraph's; only the body's last paragraph keeps it.
            int own = count;
            if (end < size && own > 1 && layout->lineAt(own - 1).textStart() >= end - pos) {
                --own;
                layout->lineAt(own).setPosition(QPointF(0, kAway)); // below every paint and selection
            }
            const qreal height = own > 0 ? layout->lineAt(own - 1).y() + layout->lineAt(own - 1).height() : 0;
            return {pos, int(end) - pos, own, top, height, std::move(layout)};
        }
        // The stretch ends at a line start with a whole line after it in this layout: the
        // lines before it never saw where the text was cut.
        int own = 0;
        for (int i = count - 2; i >= 1 && own == 0; --i) {
            const int at = pos + layout->lineAt(i).textStart();
            if (at <= aim && cutsCleanly(m_display, at)) {
                own = aimAtTarget && at != target ? 0 : i;
                break;
            }
        }
        for (int i = count - 2; i >= 1 && own == 0; --i) {
            // Past the aim (the wrap changed there, or no clean start before it): the last
            // clean line start will do.
            if (cutsCleanly(m_display, pos + layout->lineAt(i).textStart())) {
                own = i;
            }
        }
        if (own == 0) {
            // No clean line start yet (ideographs among other letters, one endless word): read
            // on twice as far, so a paragraph without one costs at most twice its layout.
            end = std::min<qint64>(paragraphEnd, pos + 2 * (end - pos));
            continue;
        }
        const int length = layout->lineAt(own).textStart();
        for (int i = 0; i < own; ++i) {
            m_lineChars = std::max(m_lineChars, layout->lineAt(i).textLength());
        }
        for (int i = own; i < count; ++i) {
            layout->lineAt(i).setPosition(QPointF(0, kAway));
        }
        const qreal height = layout->lineAt(own - 1).y() + layout->lineAt(own - 1).height();
        return {pos, length, own, top, height, std::move(layout)};
    }
}

void RichTextFieldBasic::layOutBlocks(std::vector<Block> old, const QString &oldDisplay, const QList<Run> &oldRuns)
{
    const int size = int(m_display.size());
    int pos = 0;
    qreal top = 0;
    size_t next = old.size(); // the first old block that may be taken over
    m_layingOutAfresh = old.empty();
    int shift = 0;
    int oldChangeEnd = 0;
    if (!old.empty()) {
        if (oldDisplay == m_display && oldRuns == m_runs) {
            m_blocks = std::move(old); // a chip's label changed, not its width
            return;
        }
        // The part the edit changed, in text or in style: `head` characters before it and
        // `tail` after it are as they were.
        const int oldSize = int(oldDisplay.size());
        const int common = std::min(oldSize, size);
        int head = 0;
        while (head < common && oldDisplay[head] == m_display.at(head)) {
            ++head;
        }
        for (qsizetype i = 0; i < std::max(oldRuns.size(), m_runs.size()); ++i) {
            if (i >= oldRuns.size() || i >= m_runs.size() || !(oldRuns[i] == m_runs[i])) {
                if (i < oldRuns.size()) {
                    head = std::min(head, oldRuns[i].start);
                }
                if (i < m_runs.size()) {
                    head = std::min(head, m_runs[i].start);
                }
                break;
            }
        }
        int tail = 0;
        while (tail < common - head && oldDisplay[oldSize - 1 - tail] == m_display.at(size - 1 - tail)) {
            ++tail;
        }
        for (qsizetype i = 0; i < std::max(oldRuns.size(), m_runs.size()); ++i) {
            const qsizetype o = oldRuns.size() - 1 - i;
            const qsizetype n = m_runs.size() - 1 - i;
            if (o < 0 || n < 0 || oldRuns[o].length != m_runs[n].length || oldRuns[o].key != m_runs[n].key
                || oldRuns[o].spacing != m_runs[n].spacing || oldSize - oldRuns[o].start != size - m_runs[n].start) {
                if (o >= 0) {
                    tail = std::min(tail, oldSize - oldRuns[o].start - oldRuns[o].length);
                }
                if (n >= 0) {
                    tail = std::min(tail, size - m_runs[n].start - m_runs[n].length);
                }
                break;
            }
        }
        tail = std::max(0, tail);
        shift = size - oldSize;
        oldChangeEnd = oldSize - tail;
        // The paragraph the edit begins in: the lines of those before it do not change.
        size_t first = size_t(std::upper_bound(old.cbegin(), old.cend(), head,
                                               [](int offset, const Block &b) { return offset < b.start; })
                              - old.cbegin());
        first = first > 0 ? first - 1 : 0;
        // A change in the first line of a stretch may pull words up into the line before it,
        // the last of the stretch before.
        while (first > 0 && oldDisplay.at(old[first].start - 1) != QChar::LineSeparator && old[first].lines > 0
               && head < old[first].start + old[first].layout->lineAt(0).textLength()) {
            --first;
        }
        pos = old[first].start;
        top = old[first].top;
        for (size_t b = 0; b < first; ++b) {
            m_blocks.push_back(std::move(old[b]));
        }
        next = first;
    }
    for (;;) {
        while (next < old.size() && (old[next].start < oldChangeEnd || old[next].start + shift < pos)) {
            ++next;
        }
        if (next < old.size() && old[next].start + shift == pos) {
            // The paragraphs past the edit are as they were: they are taken over, moved.
            const qreal dy = top - old[next].top;
            for (; next < old.size(); ++next) {
                old[next].start += shift;
                old[next].top += dy;
                m_blocks.push_back(std::move(old[next]));
            }
            return;
        }
        Block block = layOutBlock(pos, top, next < old.size() ? old[next].start + shift : -1);
        pos = block.start + block.length;
        top += block.height;
        m_blocks.push_back(std::move(block));
        if (pos >= size) {
            return;
        }
    }
}

const RichTextFieldBasic::Block &RichTextFieldBasic::blockAt(int offset) const
{
    const auto after = std::upper_bound(m_blocks.cbegin(), m_blocks.cend(), offset,
                                        [](int at, const Block &b) { return at < b.start; });
    return after == m_blocks.cbegin() ? *after : *(after - 1);
}

QList<int> RichTextFieldBasic::layoutStarts()
{
    ensureLayout();
    QList<int> starts;
    for (const Block &block : m_blocks) {
        starts.append(block.start);
    }
    return starts;
}

int RichTextFieldBasic::ownLineCount() const
{
    int lines = 0;
    for (const Block &block : m_blocks) {
        lines += block.lines;
    }
    return lines;
}

int RichTextFieldBasic::lineCount()
{
    ensureLayout();
    return std::max(1, ownLineCount());
}

QSize RichTextFieldBasic::sizeHint() const
{
    auto *self = const_cast<RichTextFieldBasic *>(this);
    const int lines = std::clamp(self->lineCount(), m_props.minLines, m_props.maxLines);
    return {200, lines * lineHeight() + 2 * kPaddingY};
}

QRectF RichTextFieldBasic::caretRect(int offset)
{
    ensureLayout();
    if (ownLineCount() == 0) {
        return QRectF(kPaddingX, kPaddingY, 1, lineHeight());
    }
    const Block &block = blockAt(std::clamp(offset, 0, int(m_display.size())));
    QTextLine line = block.layout->lineForTextPosition(std::clamp(offset - block.start, 0, block.length));
    if (!line.isValid() || line.lineNumber() >= block.lines) {
        line = block.layout->lineAt(block.lines - 1);
    }
    const qreal x = line.cursorToX(offset - block.start);
    return QRectF(kPaddingX + x, kPaddingY + block.top + line.y(), 1, line.height());
}

std::optional<QPoint> RichTextFieldBasic::getCursorRelativePosition()
{
    if (!m_controller || !m_controller->selection().isValid()) {
        return std::nullopt;
    }
    return caretRect(m_controller->selection().baseOffset).topLeft().toPoint();
}

std::optional<QPoint> RichTextFieldBasic::getCursorOffsetFromFirstLine()
{
    const auto caret = getCursorRelativePosition();
    if (!caret) {
        return std::nullopt;
    }
    return *caret - caretRect(0).topLeft().toPoint();
}

int RichTextFieldBasic::hitTest(const QPoint &point)
{
    ensureLayout();
    if (ownLineCount() == 0) {
        return 0;
    }
    const QPointF local = point - QPointF(kPaddingX, kPaddingY);
    for (size_t b = 0; b < m_blocks.size(); ++b) {
        const Block &block = m_blocks[b];
        if (block.lines == 0 || (local.y() >= block.top + block.height && b + 1 < m_blocks.size())) {
            continue;
        }
        for (int i = 0; i < block.lines; ++i) {
            QTextLine line = block.layout->lineAt(i);
            if (local.y() < block.top + line.y() + line.height() || i == block.lines - 1) {
                return block.start + line.xToCursor(local.x());
            }
        }
    }
    return 0;
}

int RichTextFieldBasic::nextPosition(int offset) const
{
    const QString &text = m_controller->text();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(std::clamp(offset, 0, int(text.size())));
    const int next = int(finder.toNextBoundary());
    return next < 0 ? int(text.size()) : next;
}

int RichTextFieldBasic::previousPosition(int offset) const
{
    const QString &text = m_controller->text();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(std::clamp(offset, 0, int(text.size())));
    const int previous = int(finder.toPreviousBoundary());
    return previous < 0 ? 0 : previous;
}

void RichTextFieldBasic::moveTo(int offset, bool extend)
{
    TextSelection selection = m_controller->selection();
    if (extend && selection.isValid()) {
        selection.extentOffset = offset;
    } else {
        selection = TextSelection::collapsed(offset);
    }
    m_controller->setSelection(selection);
}

void RichTextFieldBasic::keyPressEvent(QKeyEvent *event)
{
    if (!m_controller) {
        return;
    }
    ensureLayout(); // the chip rules read the spans of the text as it is now
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const TextSelection selection = m_controller->selection().isValid()
                                        ? m_controller->selection()
                                        : TextSelection::collapsed(int(m_controller->text().size()));
    const int extent = selection.extentOffset;
    if (event->matches(QKeySequence::SelectAll)) {
        m_controller->setSelection({0, int(m_controller->text().size())});
        return;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        if (!selection.isCollapsed()) {
            QApplication::clipboard()->setText(m_controller->text().mid(selection.start(), selection.end() - selection.start()));
            if (event->matches(QKeySequence::Cut)) {
                m_controller->replaceSelection({});
            }
        }
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        m_controller->replaceSelection(QApplication::clipboard()->text());
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        moveTo(!shift && !selection.isCollapsed() ? selection.start() : previousPosition(extent), shift);
        return;
    case Qt::Key_Right:
        moveTo(!shift && !selection.isCollapsed() ? selection.end() : nextPosition(extent), shift);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const QRectF caret = caretRect(extent);
        const int dy = event->key() == Qt::Key_Up ? -lineHeight() : lineHeight();
        moveTo(hitTest(caret.center().toPoint() + QPoint(0, dy)), shift);
        return;
    }
    case Qt::Key_Home:
        moveTo(0, shift);
        return;
    case Qt::Key_End:
        moveTo(int(m_controller->text().size()), shift);
        return;
    case Qt::Key_Backspace: {
        if (!selection.isCollapsed()) {
            m_controller->replaceSelection({});
        } else if (extent > 0) {
            const int from = previousPosition(extent);
            QString text = m_controller->text();
            text.remove(from, extent - from);
            m_controller->setValue({text, TextSelection::collapsed(from), {}});
        }
        return;
    }
    case Qt::Key_Delete: {
        if (!selection.isCollapsed()) {
            m_controller->replaceSelection({});
        } else if (extent < m_controller->text().size()) {
            QString text = m_controller->text();
            text.remove(extent, nextPosition(extent) - extent);
            m_controller->setValue({text, TextSelection::collapsed(extent), {}});
        }
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (shift) {
            m_controller->replaceSelection(QStringLiteral("\n"));
        } else {
            Q_EMIT enterPressed();
        }
        return;
    default:
        break;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        && (typed.at(0).isPrint() || typed.at(0) == QLatin1Char('\t'))) {
        m_controller->replaceSelection(typed);
        return;
    }
    QWidget::keyPressEvent(event);
}

void RichTextFieldBasic::inputMethodEvent(QInputMethodEvent *event)
{
    if (!m_controller) {
        return;
    }
    if (m_droppingImeInput) {
        event->accept();
        return;
    }
    ensureLayout();
    TextEditingValue value = m_controller->value();
    if (!value.selection.isValid()) {
        value.selection = TextSelection::collapsed(int(value.text.size()));
    }
    // The old preedit is replaced: it never was part of the body the user confirmed.
    int at = value.selection.start();
    int end = value.selection.end();
    if (value.composing.isValid() && !value.composing.isCollapsed()) {
        at = value.composing.start;
        end = value.composing.end;
    }
    const QString commit = RichEditingController::normalizeLineBreaks(event->commitString());
    const QString preedit = RichEditingController::normalizeLineBreaks(event->preeditString());
    value.text.replace(at, end - at, commit + preedit);
    const int preeditStart = at + int(commit.size());
    value.selection = TextSelection::collapsed(preeditStart + int(preedit.size()));
    value.composing = preedit.isEmpty() ? TextRange{} : TextRange{preeditStart, preeditStart + int(preedit.size())};
    m_controller->setValue(value);
    event->accept();
}

void RichTextFieldBasic::commitComposing()
{
    if (!m_controller || !m_controller->value().composing.isValid()) {
        return;
    }
    TextEditingValue value = m_controller->value();
    value.composing = {};
    m_controller->setValue(value);
}

void RichTextFieldBasic::replaceComposing(const QString &replacement)
{
    if (!m_controller) {
        return;
    }
    const TextEditingValue current = m_controller->value();
    if (!current.composing.isValid() || current.composing.isCollapsed()) {
        return;
    }
    m_droppingImeInput = true;
    if (QInputMethod *method = QGuiApplication::inputMethod()) {
        method->reset();
    }
    m_droppingImeInput = false;
    TextEditingValue value = m_controller->value();
    if (!value.composing.isValid()) {
        return;
    }
    const int start = std::min<int>(value.composing.start, int(value.text.size()));
    const int end = std::min<int>(value.composing.end, int(value.text.size()));
    value.text.replace(start, end - start, replacement);
    value.selection = TextSelection::collapsed(start + int(replacement.size()));
    value.composing = {};
    m_controller->setValue(value);
}

void RichTextFieldBasic::setHintText(const QString &hint)
{
    if (hint != m_props.hintText) {
        m_props.hintText = hint;
        update();
    }
}

void RichTextFieldBasic::contextMenuEvent(QContextMenuEvent *event)
{
    Q_EMIT contextMenuRequested(event->globalPos());
    event->accept();
}

QVariant RichTextFieldBasic::inputMethodQuery(Qt::InputMethodQuery query) const
{
    auto *self = const_cast<RichTextFieldBasic *>(this);
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return m_controller ? self->caretRect(m_controller->selection().extentOffset).toRect() : QRect();
    case Qt::ImCursorPosition:
        return m_controller ? m_controller->selection().extentOffset : 0;
    case Qt::ImAnchorPosition:
        return m_controller ? m_controller->selection().baseOffset : 0;
    case Qt::ImSurroundingText:
        return m_controller ? m_controller->text() : QString();
    case Qt::ImCurrentSelection:
        if (m_controller && m_controller->selection().isValid()) {
            const TextSelection s = m_controller->selection();
            return m_controller->text().mid(s.start(), s.end() - s.start());
        }
        return QString();
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void RichTextFieldBasic::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_controller) {
        setFocus(Qt::MouseFocusReason);
        moveTo(hitTest(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
    }
}

void RichTextFieldBasic::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && m_controller) {
        moveTo(hitTest(event->position().toPoint()), true);
    }
}

bool RichTextFieldBasic::holdsFocus() const
{
    // Its window's focus widget holds the focus also while the window is not active (no window
    // manager gives it activation; another program is in front): the keys still come here.
    return m_focused || window()->focusWidget() == this;
}

void RichTextFieldBasic::focusInEvent(QFocusEvent *event)
{
    m_focused = true;
    if (m_controller && !m_controller->selection().isValid()) {
        m_controller->setSelection(TextSelection::collapsed(int(m_controller->text().size())));
    }
    update();
    Q_EMIT focusChanged(true);
    QWidget::focusInEvent(event);
}

void RichTextFieldBasic::focusOutEvent(QFocusEvent *event)
{
    m_focused = false;
    update();
    Q_EMIT focusChanged(false);
    QWidget::focusOutEvent(event);
}

void RichTextFieldBasic::resizeEvent(QResizeEvent *event)
{
    // The lines follow the width alone, which the next layout compares: a height change (the
    // field growing by a line as it is typed into) keeps them.
    QWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) {
        updateGeometry(); // the wrapped line count, and so the height it asks for, follow the width
    }
}

QRectF RichTextFieldBasic::chipBox(Chip &chip)
{
    if (!chip.box) {
        const QRectF start = caretRect(chip.start);
        const QRectF end = caretRect(chip.start + 1);
        chip.box = QRectF(start.left(), start.top() + 1, std::max<qreal>(end.left() - start.left(), 4), start.height() - 2);
    }
    return *chip.box;
}

void RichTextFieldBasic::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    if (!m_controller) {
        return;
    }
    ensureLayout();
    if (m_controller->text().isEmpty()) {
        painter.setPen(kDim);
        const QFontMetrics metrics(font());
        painter.drawText(QRect(kPaddingX, kPaddingY, width() - 2 * kPaddingX, lineHeight()), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(m_props.hintText, Qt::ElideRight, width() - 2 * kPaddingX));
    } else {
        ui::accessibility::notePaintedText(painter, m_controller->text());
        painter.setPen(holdsFocus() ? kBright : kDim);
        const TextSelection selection = m_controller->selection();
        // Only the lines the paint exposes: inside a scroll view (or past the height the field
        // asks for) most of a long body is out of sight.
        const QRectF exposed(event->rect());
        int from = -1;
        int to = -1;
        for (const Block &block : m_blocks) {
            const qreal blockTop = kPaddingY + block.top;
            if (block.lines == 0 || blockTop > exposed.bottom() || blockTop + block.height < exposed.top()) {
                continue;
            }
            QList<QTextLayout::FormatRange> selections;
            if (selection.isValid() && !selection.isCollapsed()) {
                // A selection that goes on past a stretch's ends stays open there (one position
                // before its start, into the text read past its end), so the stretch's first and
                // last lines fill it as one layout of the paragraph fills lines in a selection.
                const bool stretch = block.start > 0 && m_display.at(block.start - 1) != QChar::LineSeparator;
                const int start = std::max(selection.start(), block.start - (stretch ? 1 : 0));
                const int end = std::min(selection.end(), block.start + int(block.layout->text().size()));
                if (start < end) {
                    QTextCharFormat format;
                    format.setBackground(kSelection);
                    selections.append({start - block.start, end - start, format});
                }
            }
            block.layout->draw(&painter, QPointF(kPaddingX, blockTop), selections, exposed);
            for (int i = 0; i < block.lines; ++i) {
                const QTextLine line = block.layout->lineAt(i);
                if (blockTop + line.y() + line.height() < exposed.top()) {
                    continue;
                }
                if (blockTop + line.y() > exposed.bottom()) {
                    break;
                }
                if (from < 0) {
                    from = block.start + line.textStart();
                }
                to = block.start + line.textStart() + line.textLength();
            }
        }
        if (from >= 0) {
            const auto begin = std::lower_bound(m_chips.begin(), m_chips.end(), from,
                                                [](const Chip &chip, int offset) { return chip.start < offset; });
            painter.setPen(kChipColour);
            for (auto chip = begin; chip != m_chips.end() && chip->start < to; ++chip) {
                ui::accessibility::notePaintedText(painter, chip->label);
                painter.drawText(chipBox(*chip), Qt::AlignCenter, chip->label);
            }
        }
    }
    if (holdsFocus() && m_controller->selection().isValid()) {
        painter.fillRect(caretRect(m_controller->selection().extentOffset), kBright);
    }
}

} // namespace zeph
