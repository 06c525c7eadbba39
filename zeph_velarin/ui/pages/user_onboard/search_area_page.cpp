#include "ui/pages/user_onboard/search_area_page.h"

#include "uikit/buttons/button.h"
#include "uikit/inputs/single_line_input.h"
#include "uikit/inputs/text_editing_controller.h"
#include "ui/pages/user_onboard/onboard_parts.h"

#include <QHBoxLayout>
#include <QPointer>

namespace zeph {

namespace {

using zeph::onboard_parts::kDimText;
using zeph::onboard_parts::label;
using zeph::onboard_parts::column;
using zeph::onboard_parts::bottomRow;
using zeph::onboard_parts::textLink;

} // namespace

// ---- find by id ----

SearchAreaPage::SearchAreaPage(const OnboardScope &scope, MyAreasCodeBloc &codes, std::function<void()> onBack, QWidget *parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_codes(codes)
    , m_search(std::make_unique<ui::TextEditingController>())
{
    auto *layout = column(this, 20);
    layout->addWidget(new ui::SingleLineInput({.hintText = QStringLiteral("请输入域ID"), .controller = m_search.get(),
                                               .onChanged = [this](const QString &text) { m_codes.add(MyAreaCodeFindById{text.trimmed()}); },
                                               .maxLength = 9, .characterLimitation = ui::InputCharacterLimitation::digitsOnly}));
    layout->addSpacing(16);
    m_empty = label(QStringLiteral("未找到匹配结果"), 11, kDimText);
    m_empty->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_empty);
    m_found = new QWidget;
    m_found->setObjectName(QStringLiteral("foundArea"));
    m_found->setFixedSize(314, 44);
    m_found->setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(m_found);
    row->setContentsMargins(6, 0, 6, 0);
    m_foundName = label(QString(), 12);
    row->addWidget(m_foundName);
    row->addStretch();
    auto *joinButton = new ui::Button({.text = QStringLiteral("加入"), .height = 28, .action = [this] { QCoro::connect(join(), this, [] {}); }});
    joinButton->setObjectName(QStringLiteral("加入"));
    row->addWidget(joinButton);
    layout->addWidget(m_found);
    layout->addStretch();
    layout->addWidget(bottomRow(std::move(onBack), textLink(QStringLiteral("进入主界面"), [this] {
                                    if (m_scope.toMain) {
                                        m_scope.toMain();
                                    }
                                })));
    connect(&m_codes, &MyAreasCodeBloc::stateChanged, this, [this] { refresh(); });
    refresh();
}

void SearchAreaPage::refresh()
{
    const MyAreasCodeState &state = m_codes.state();
    m_empty->setVisible(state.showsNotFound());
    m_found->setVisible(state.areaFindItem != nullptr);
    if (state.areaFindItem) {
        m_foundName->setText(state.areaFindItem->name);
    }
}

QCoro::Task<> SearchAreaPage::join()
{
    const AreaVisitedItemPtr item = m_codes.state().areaFindItem;
    if (!item) {
        co_return;
    }
    QPointer<SearchAreaPage> self(this);
    auto joining = m_codes.onMyAreasCodeJoinArea(item->id);
    const bool joined = co_await std::move(joining);
    if (self && joined && m_found->isVisible() && m_scope.toMain) {
        m_scope.toMain();
    }
}

} // namespace zeph
