#include "ui/pages/chat/messages/message_decoration/intrinsic_width_toggle.h"

#include <algorithm>

namespace zeph {
namespace {

QSize naturalAt(QWidget *view, int maxWidth)
{
    if (!view) {
        return {};
    }
    const QSize hint = view->sizeHint();
    const int width = std::min(std::max(0, hint.width()), maxWidth);
    const int height = view->hasHeightForWidth() ? view->heightForWidth(width) : hint.height();
    return {width, std::max(0, height)};
}

} // namespace

IntrinsicWidthPlacement placeIntrinsicWidth(const IntrinsicWidthInput &input)
{
    IntrinsicWidthPlacement out;
    const int width = std::max(0, input.width);
    const int headerHeight = input.notText ? kCardHeaderHeight : kTextHeaderHeight;
    out.header = QRect(0, 0, width, headerHeight);
    int y = headerHeight + kHeaderGap;
    const QSize content = input.content ? input.content(width) : QSize();
    const QSize footer = input.footer ? input.footer(width) : QSize();
    if (input.notText) {
        // One column as wide as the wider of card and footer, so the footer spans the card.
        const int column = std::min(width, std::max(content.width(), input.footer ? footer.width() : 0));
        const int contentHeight = input.content ? input.content(column).height() : 0;
        out.content = QRect(0, y, column, contentHeight);
        y += contentHeight;
        if (input.footer) {
            out.footer = QRect(0, y, column, footer.height());
            y += footer.height();
        }
    } else {
        out.content = QRect(0, y, std::min(width, content.width()), content.height());
        y += content.height();
        if (input.footer) {
            out.footer = QRect(0, y, width, footer.height());
            y += footer.height();
        }
    }
    const int reactions = input.reactionsHeight ? std::max(0, input.reactionsHeight(width)) : 0;
    out.reactions = QRect(0, y, width, reactions);
    y += reactions;
    out.height = y;
    return out;
}

IntrinsicWidthToggle::IntrinsicWidthToggle(bool notText, QWidget *header, QWidget *content, QWidget *footer,
                                           QWidget *reactions, QWidget *parent)
    : QWidget(parent)
    , m_notText(notText)
    , m_header(header)
    , m_content(content)
    , m_footer(footer)
    , m_reactions(reactions)
{
    for (QWidget *part : {header, content, footer, reactions}) {
        if (part) {
            part->setParent(this);
        }
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

IntrinsicWidthPlacement IntrinsicWidthToggle::placement(int width) const
{
    IntrinsicWidthInput input;
    input.notText = m_notText;
    input.width = width;
    QWidget *content = m_content;
    QWidget *footer = m_footer;
    QWidget *reactions = m_reactions;
    input.content = [content](int maxWidth) { return naturalAt(content, maxWidth); };
    if (footer) {
        input.footer = [footer](int maxWidth) { return naturalAt(footer, maxWidth); };
    }
    input.reactionsHeight = [reactions](int w) {
        if (!reactions) {
            return 0;
        }
        return reactions->hasHeightForWidth() ? reactions->heightForWidth(w) : reactions->sizeHint().height();
    };
    return placeIntrinsicWidth(input);
}

int IntrinsicWidthToggle::heightForWidth(int width) const
{
    return placement(width).height;
}

QSize IntrinsicWidthToggle::sizeHint() const
{
    int natural = 0;
    for (QWidget *part : {m_header.data(), m_content.data(), m_footer.data(), m_reactions.data()}) {
        if (part) {
            natural = std::max(natural, part->sizeHint().width());
        }
    }
    return {natural, placement(natural).height};
}

void IntrinsicWidthToggle::resizeEvent(QResizeEvent *)
{
    const auto place = placement(width());
    if (m_header) {
        m_header->setGeometry(place.header);
    }
    if (m_content) {
        m_content->setGeometry(place.content);
    }
    if (m_footer) {
        m_footer->setGeometry(place.footer);
    }
    if (m_reactions) {
        m_reactions->setGeometry(place.reactions);
        m_reactions->setVisible(place.reactions.height() > 0);
    }
}

} // namespace zeph
