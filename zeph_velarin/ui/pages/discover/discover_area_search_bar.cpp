#include "ui/pages/discover/discover_area_search_bar.h"

#include "logic/bloc/discover/discover_bloc.h"
#include "uikit/buttons/button.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/single_line_search_bar.h"

#include <cmath>

namespace zeph {

namespace {

constexpr int kButtonWidth = 76;
constexpr int kButtonGap = 12;

} // namespace

DiscoverAreaSearchBar::DiscoverAreaSearchBar(DiscoverBloc &bloc, std::function<void()> onCreate, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
{
    setObjectName(QStringLiteral("DiscoverAreaSearchBar"));
    setFixedHeight(kHeight);
    QPointer<DiscoverBloc> holder(&bloc);
    auto search = [holder](const QString &text) {
        if (holder && !holder->isClosed()) {
            holder->add(DiscoverEventSearchList{text});
        }
    };
    m_field = new ui::SingleLineSearchBar({.placeholder = kHint,
                                           .onChanged = search,
                                           .onSubmit = search,
                                           .onFocus =
                                               [holder](bool focused) {
                                                   if (holder && !holder->isClosed()) {
                                                       holder->add(DiscoverEventOnFocus{focused});
                                                   }
                                               },
                                           .maxLength = kMaxLength},
                                          this);
    m_field->setObjectName(QStringLiteral("DiscoverSearchField"));
    m_create = new ui::Button({.text = QStringLiteral("创建"),
                               .height = 32,
                               .width = kButtonWidth,
                               .action = std::move(onCreate),
                               .type = ui::ButtonType::colorPrimarySquareButton,
                               .icon = QStringLiteral("assets/vectors/add_shape.svg"),
                               .iconSize = 16},
                              this);
    m_create->setObjectName(QStringLiteral("DiscoverCreateButton"));
    place();
}

void DiscoverAreaSearchBar::setValues(qreal paddingLeft, qreal paddingRight, qreal scale)
{
    m_left = paddingLeft;
    m_right = paddingRight;
    m_scale = scale;
    place();
}

void DiscoverAreaSearchBar::clear()
{
    m_field->field()->setOwnerText({});
}

void DiscoverAreaSearchBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void DiscoverAreaSearchBar::place()
{
    const qreal fieldWidth = kFieldWidth * m_scale;
    const qreal total = fieldWidth + kButtonGap + kButtonWidth;
    const qreal inner = width() - m_left - m_right;
    const qreal x = m_left + (inner - total) / 2;
    const int fieldHeight = std::max(m_field->sizeHint().height(), 32);
    const int band = kHeight - kTitleBarInset;
    const int top = kTitleBarInset + (band - fieldHeight) / 2;
    m_field->setGeometry(static_cast<int>(std::round(x)), top, static_cast<int>(std::round(fieldWidth)), fieldHeight);
    m_create->setGeometry(static_cast<int>(std::round(x + fieldWidth + kButtonGap)), kTitleBarInset + (band - 32) / 2,
                          kButtonWidth, 32);
}

} // namespace zeph
