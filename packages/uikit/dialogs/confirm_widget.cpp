#include "uikit/dialogs/confirm_widget.h"

#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "app_theme/app_colors.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

using app_theme::AppColors;

namespace ui {

namespace {

void popWith(QWidget *widget, const QVariant &value)
{
    if (auto *route = DialogRoute::of(widget)) {
        route->pop(value);
    }
}

} // namespace

int widthOf(DialogWidth width)
{
    switch (width) {
    case DialogWidth::mini: return 350;
    }
    return 350;
}

ConfirmWidget::ConfirmWidget(ConfirmWidgetProps props, QWidget *parent) : QWidget(parent), m_props(std::move(props))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new FixedText({.text = m_props.title,
                                     .style = m_props.titleStyle,
                                     .height = 26,
                                     .maxLines = 1,
                                     .ellipsis = true,
                                     .error = m_props.waring}));
    column->addSpacing(19);
    if (m_props.content) {
        column->addWidget(m_props.content);
    }
    column->addSpacing(13);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    m_cancel = new BoxedText({.text = QStringLiteral("取消"),
                              .style = app_theme::AppTextStyle::of(14, 400, AppColors::textSecondary),
                              .action = [this] { popWith(this, false); }});
    row->addWidget(m_cancel);
    row->addSpacing(32);
    m_confirm = new BoxedText({.text = m_props.confirmText, .style = app_theme::AppTextStyle::of(14, 400, AppColors::textStandard)});
    row->addWidget(m_confirm);
    column->addLayout(row);
    updateConfirm();
}

void ConfirmWidget::setConfirmEnabled(bool enabled)
{
    m_props.confirmEnabled = enabled;
    updateConfirm();
}

void ConfirmWidget::updateConfirm()
{
    BoxedTextProps props{.text = m_props.confirmText, .style = app_theme::AppTextStyle::of(14, 400, AppColors::textStandard)};
    props.warning = m_props.waring;
    props.disabled = !m_props.confirmEnabled;
    if (m_props.confirmEnabled) {
        props.action = [this] { popWith(this, true); };
    }
    m_confirm->setProps(props);
}

QCoro::Task<bool> showCustomConfirmDialog(QWidget *context, QWidget *content, QString confirmText, QString title,
                                          bool waring, app_theme::AppTextStyle titleStyle)
{
    const PageBuilder builder = [&](DialogRoute &) -> QWidget * {
        auto *inset = new QWidget;
        auto *layout = new QVBoxLayout(inset);
        layout->setContentsMargins(16, 12, 16, 13);
        layout->addWidget(new ConfirmWidget({.title = title,
                                             .waring = waring,
                                             .content = content,
                                             .confirmText = confirmText,
                                             .titleStyle = titleStyle}));
        return inset;
    };
    const BasicDialogOptions options{.width = widthOf(DialogWidth::mini)};
    DialogRoute *route = openBasicDialog(context, builder, options);
    if (!route) {
        delete content;
        co_return false;
    }
    const auto value = co_await route->result();
    co_return value && value->toBool();
}

QCoro::Task<bool> showConfirmDialog(QWidget *context, QWidget *content, QString confirmText, QString title,
                                    app_theme::AppTextStyle titleStyle, bool waring)
{
    return showCustomConfirmDialog(context, content, std::move(confirmText), std::move(title), waring,
                                   std::move(titleStyle));
}

DialogBottomButton::DialogBottomButton(QString confirmText, std::function<void()> confirmAction, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(new BoxedText({.text = QStringLiteral("取消"),
                                  .style = app_theme::AppTextStyle::of(16, 400, AppColors::textSecondary),
                                  .width = 36,
                                  .height = 22,
                                  .action = [this] { popWith(this, {}); }}));
    row->addSpacing(32);
    row->addWidget(new BoxedText({.text = std::move(confirmText),
                                  .style = app_theme::AppTextStyle::of(16, 400, AppColors::textHighlight),
                                  .width = 68,
                                  .height = 22,
                                  .action = std::move(confirmAction)}));
}

} // namespace ui
