#include "ui/pages/login/logging_in_view.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "logic/bloc/login/login2_bloc.h"
#include "uikit/text_and_icons/asset_paths.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

// ---- page 8 ----

LoggingInView::LoggingInView(const LoginScope &scope, QWidget *parent)
    : QWidget(parent)
    , m_picture(ui::AssetPaths::resolve(QStringLiteral("assets/rasters/logging_in.webp")))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(212 + 24);
    m_words = new ui::FixedText({.text = {}, .style = app_theme::AppTextStyle::of(20, 700, app_theme::AppColors::textBright), .centred = true}, this);
    m_author = new ui::FixedText({.text = {}, .style = app_theme::AppTextStyle::of(14, 700, app_theme::AppColors::textStandard),
                                  .alignment = Qt::AlignRight | Qt::AlignVCenter},
                                 this);
    column->addWidget(m_words, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    auto *authorRow = new QHBoxLayout;
    authorRow->setContentsMargins(0, 0, 65, 0);
    authorRow->addStretch(1);
    authorRow->addWidget(m_author);
    column->addLayout(authorRow);
    column->addStretch(1);
    bloc::observeSelect(scope.session, this, [](const Login2State &s) { return s.speech; },
                        [this](const std::pair<QString, QString> &speech) {
                            ui::FixedTextProps words = m_words->props();
                            words.text = speech.first;
                            m_words->setProps(words);
                            ui::FixedTextProps author = m_author->props();
                            author.text = speech.second.isEmpty() ? QString() : QStringLiteral("—— ") + speech.second;
                            m_author->setProps(author);
                        });
}

void LoggingInView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area((width() - 376) / 2, 0, 376, 212);
    painter.drawPixmap(area, m_picture);
}

} // namespace zeph
