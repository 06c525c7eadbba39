#pragma once
// The column, fill and buttons the login page views are built from.

#include <QWidget>
#include <functional>
#include "app_theme/app_colors.h"
#include "logic/bloc/login/auth_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/buttons/button.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/pages/login/login_layout.h"
#include "ui/pages/login/third_party_login_row.h"
#include <QVBoxLayout>

namespace zeph::login_view_parts {

inline QVBoxLayout *fill(QWidget *widget)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

/// A column of rows for the content area of `LoginLayout`.
struct Column {
    QWidget *widget;
    QVBoxLayout *layout;
    Column()
        : widget(new QWidget)
        , layout(new QVBoxLayout(widget))
    {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    Column &add(QWidget *child, int spaceAfter)
    {
        layout->addWidget(child);
        layout->addSpacing(spaceAfter);
        return *this;
    }
};

inline ui::Button *mainButton(const QString &text, qreal width, std::function<void()> action)
{
    auto *button = new ui::Button({.text = text, .height = 36, .width = width, .action = std::move(action)});
    button->setObjectName(text);
    return button;
}

inline QWidget *otherAccounts(AuthBloc &auth)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new ui::FixedText({.text = QStringLiteral("使用其他账号登录:"),
                                      .style = app_theme::AppTextStyle::of(12, 400, app_theme::AppColors::textSecondary), .height = 36},
                                     box));
    row->addWidget(new ThirdPartyLoginRow(auth, box));
    return box;
}

inline QWidget *inLayout(QWidget *page, QWidget *content, QWidget *footer)
{
    fill(page)->addWidget(new LoginLayout(content, footer, 50, page));
    return page;
}

} // namespace zeph::login_view_parts
