#include "ui/pages/setting/change_log_page.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "app_theme/theme_data.h"
#include "constants/text_tools.h"
#include "ui/pages/setting/changelog_data.h"
#include "ui/pages/setting/markdown_text.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zeph {

namespace {

constexpr int kDateColumn = 64;

} // namespace

ChangeLogItemWidget::ChangeLogItemWidget(ChangeLogModel model, QWidget *parent)
    : QWidget(parent)
    , m_model(std::move(model))
{
    setObjectName(QStringLiteral("ChangeLogItem"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 16);
    row->setSpacing(0);
    auto *date = new ui::FixedText({.text = IntTool::toDateStringAsTimestampsOnlyMonthAndDay(m_model.dateTimestamp),
                                    .style = app_theme::AppTextStyle::of(14, 500, app_theme::AppColors::textSecondary)});
    date->setFixedWidth(kDateColumn);
    auto *dateColumn = new QVBoxLayout;
    dateColumn->setContentsMargins(0, 0, 0, 0);
    dateColumn->addWidget(date);
    dateColumn->addStretch(1);
    row->addLayout(dateColumn);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (!m_model.title.isEmpty()) {
        column->addWidget(new ui::FixedText(
            {.text = m_model.title, .style = app_theme::AppTextStyle::of(16, 500, app_theme::AppColors::textHighlight), .ellipsis = true}));
    }
    if (!m_model.content.isEmpty()) {
        column->addWidget(new MarkdownText(m_model.content, app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textStandard)));
    }
    row->addLayout(column, 1);
}

void ChangeLogItemWidget::paintEvent(QPaintEvent *)
{
    if (!drawsTimeLine()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(QColor::fromRgba(app_theme::AppColors::textFaint), 1));
    const int x = 18;
    painter.drawLine(QPointF(x + 0.5, 26), QPointF(x + 0.5, height()));
}

ChangeLogPage::ChangeLogPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ChangeLogPage"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme{}));
    scroll->viewport()->setAutoFillBackground(false);
    auto *list = new QWidget;
    list->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(48, 10, 48, 24);
    column->setSpacing(12);
    for (const auto &[year, notes] : ChangelogData::instance().history()) {
        column->addWidget(new ui::FixedText(
            {.text = year, .style = app_theme::AppTextStyle::of(20, 600, app_theme::AppColors::textHighlight)}));
        for (const json_qt::Json &map : notes) {
            auto *item = new ChangeLogItemWidget(ChangeLogModel::fromMap(map));
            m_items.append(item);
            column->addWidget(item);
        }
    }
    column->addStretch(1);
    scroll->setWidget(list);
    outer->addWidget(scroll);
}

} // namespace zeph
