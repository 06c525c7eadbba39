#include "logic/bloc/rich_editor/style_marks.h"

#include "etc/markdown/markdown_service.h"

#include <algorithm>

namespace zeph {

std::optional<QString> styleMarkOf(RichEditorButtonType type)
{
    switch (type) {
    case RichEditorButtonType::bold:
        return QStringLiteral("**");
    case RichEditorButtonType::strikeThrough:
        return QStringLiteral("~~");
    case RichEditorButtonType::italic:
        return QStringLiteral("*");
    case RichEditorButtonType::underscore:
        return QStringLiteral("<u>");
    case RichEditorButtonType::important:
    case RichEditorButtonType::official:
        break;
    }
    return std::nullopt;
}

bool lacksStyleMarks(const QString &text)
{
    return !text.contains(QStringLiteral("<u>")) && !text.contains(QLatin1Char('*')) && !text.contains(QLatin1Char('~'));
}

QSet<QString> StyleTagsBuilder::build(const QList<MarkdownNode> &nodes)
{
    m_tags.clear();
    for (const MarkdownNode &node : nodes) {
        visit(node);
    }
    return m_tags;
}

void StyleTagsBuilder::visit(const MarkdownNode &node)
{
    if (node.isText()) {
        return;
    }
    m_tags.insert(node.tag);
    for (const MarkdownNode &child : node.children) {
        visit(child);
    }
}

QList<RichEditorButtonType> litStyleButtons(const QString &selectedText)
{
    if (lacksStyleMarks(selectedText)) {
        return {};
    }
    StyleTagsBuilder tags;
    if (tags.build(MarkdownService::instance().praseContent(selectedText)).isEmpty()) {
        return {};
    }
    QList<RichEditorButtonType> lit;
    if (tags.bold()) {
        lit.append(RichEditorButtonType::bold);
    }
    if (tags.italic()) {
        lit.append(RichEditorButtonType::italic);
    }
    if (tags.del()) {
        lit.append(RichEditorButtonType::strikeThrough);
    }
    if (tags.underscore()) {
        lit.append(RichEditorButtonType::underscore);
    }
    return lit;
}

QString addMarkDownCharFromButtonType(const QString &text, RichEditorButtonType type)
{
    const std::optional<QString> mark = styleMarkOf(type);
    return mark ? *mark + text + *mark : text;
}

QString deleteMarkDownCharFromButtonType(const QString &text, RichEditorButtonType type)
{
    const std::optional<QString> mark = styleMarkOf(type);
    return mark ? deleteMarkDownChar(text, *mark) : text;
}

namespace {

/// The text reversed by code points, so a surrogate pair stays one unit.
QString reversedByCodePoints(const QString &text)
{
    QList<uint> points = text.toUcs4();
    std::reverse(points.begin(), points.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), points.size());
}

bool isTrimmedSpace(QChar c)
{
    return c.isSpace();
}

/// The element a mark stands for in the parsed body.
QString tagOfMark(const QString &mark)
{
    if (mark == QLatin1String("**")) {
        return QStringLiteral("strong");
    }
    if (mark == QLatin1String("*")) {
        return QStringLiteral("em");
    }
    if (mark == QLatin1String("~~")) {
        return QStringLiteral("del");
    }
    if (mark == QLatin1String("<u>")) {
        return QStringLiteral("underscore");
    }
    return {};
}

/// Walks parsed nodes with their body offsets and tells whether an element `tag` has its
/// closing mark starting at `offset`.
class ClosingMarkFinder {
public:
    ClosingMarkFinder(QString tag, int offset) : m_tag(std::move(tag)), m_offset(offset) {}

    bool find(const QList<MarkdownNode> &nodes)
    {
        for (const MarkdownNode &node : nodes) {
            if (visit(node)) {
                return true;
            }
        }
        return false;
    }

private:
    bool visit(const MarkdownNode &node)
    {
        if (node.isText()) {
            m_pos += int(node.text.size());
            return false;
        }
        const QString marker = node.tag == QLatin1String("mention") ? QStringLiteral("(met)") : markOfTag(node.tag);
        m_pos += int(marker.size());
        if (find(node.children)) {
            return true;
        }
        if (node.tag == m_tag && m_pos == m_offset) {
            return true;
        }
        m_pos += int(marker.size());
        return false;
    }

    static QString markOfTag(const QString &tag)
    {
        for (RichEditorButtonType type : {RichEditorButtonType::bold, RichEditorButtonType::italic,
                                          RichEditorButtonType::strikeThrough, RichEditorButtonType::underscore}) {
            const QString mark = *styleMarkOf(type);
            if (tagOfMark(mark) == tag) {
                return mark;
            }
        }
        return {}; // links carry no marks
    }

    QString m_tag;
    int m_offset;
    int m_pos = 0;
};

/// True when the caret stands right before the closing mark of a run styled by `mark`.
bool closesStyledRunAt(const QString &text, int caret, const QString &mark)
{
    const QString tag = tagOfMark(mark);
    if (tag.isEmpty() || QStringView(text).mid(caret, mark.size()) != mark) {
        return false;
    }
    return ClosingMarkFinder(tag, caret).find(MarkdownService::instance().praseContent(text));
}

} // namespace

QString deleteMarkDownChar(const QString &text, const QString &mark)
{
    if (mark.isEmpty()) {
        return text;
    }
    QString result = text;
    const qsizetype first = result.indexOf(mark);
    if (first >= 0) {
        result.remove(first, mark.size());
    }
    // The last occurrence, searched as the reversed mark in the reversed text.
    const QString reversed = reversedByCodePoints(result);
    const qsizetype fromEnd = reversed.indexOf(reversedByCodePoints(mark));
    if (fromEnd >= 0) {
        result.remove(result.size() - fromEnd - mark.size(), mark.size());
    }
    return result;
}

MarkedText applyStyleClick(const MarkedText &value, bool isAdd, const QString &mark)
{
    const int length = int(value.text.size());
    if (value.baseOffset < 0 || value.extentOffset < 0 || value.baseOffset > length || value.extentOffset > length) {
        return value;
    }
    MarkedText out = value;
    if (value.baseOffset == value.extentOffset) {
        if (!isAdd) {
            return value;
        }
        const int base = value.baseOffset;
        // At the end of a run in this style the click ends the style: the caret steps over
        // the closing mark instead of leaving an empty pair behind it.
        if (closesStyledRunAt(value.text, base, mark)) {
            out.baseOffset = out.extentOffset = base + int(mark.size());
            return out;
        }
        out.text = value.text.left(base) + mark + mark + value.text.mid(base);
        out.baseOffset = out.extentOffset = base + int(mark.size());
        return out;
    }
    int start = std::min(out.baseOffset, out.extentOffset);
    int end = std::max(out.baseOffset, out.extentOffset);
    const QString content = out.text.mid(start, end - start);
    int leading = 0;
    while (leading < content.size() && isTrimmedSpace(content.at(leading))) {
        ++leading;
    }
    int trailing = 0;
    while (trailing < content.size() - leading && isTrimmedSpace(content.at(content.size() - 1 - trailing))) {
        ++trailing;
    }
    if (leading > 0 || trailing > 0) {
        const QString trimmed = content.mid(leading, content.size() - leading - trailing);
        out.text = out.text.left(start) + trimmed + out.text.mid(end);
        end = std::max(0, end - leading - trailing);
        out.baseOffset = std::max(0, start);
        out.extentOffset = end;
    }
    start = std::min(out.baseOffset, out.extentOffset);
    end = std::max(out.baseOffset, out.extentOffset);
    const QString inner = out.text.mid(start, end - start);
    const QString replaced = isAdd ? mark + inner + mark : deleteMarkDownChar(inner, mark);
    out.text = out.text.left(start) + replaced + out.text.mid(end);
    out.baseOffset = start;
    const int grown = isAdd ? end + 2 * int(mark.size()) : end - 2 * int(mark.size());
    out.extentOffset = std::clamp(grown, 0, int(out.text.size()));
    return out;
}

} // namespace zeph
