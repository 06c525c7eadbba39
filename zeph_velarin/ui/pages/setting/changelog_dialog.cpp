#include "ui/pages/setting/changelog_dialog.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/buttons/button.h"
#include "uikit/buttons/button_type.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/setting/changelog_data.h"
#include "ui/pages/setting/markdown_text.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace zeph {

namespace {

// The light panel of the subtitle: the update icon and the version's headline, centred.
class SubTitleBanner final : public QWidget {
public:
    explicit SubTitleBanner(const QString &subtitle)
    {
        setObjectName(QStringLiteral("changelogSubtitle"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(8);
        row->addStretch(1);
        row->addWidget(new ui::FixedIcon({.source = QStringLiteral("assets/vectors/update.svg"),
                                          .size = 18,
                                          .baseColor = QColor::fromRgba(app_theme::AppColors::textHighlight)}));
        row->addWidget(new ui::FixedText(
            {.text = subtitle, .style = app_theme::AppTextStyle::of(14, 500, app_theme::AppColors::textHighlight)}));
        row->addStretch(1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::hoverVeil));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
};

} // namespace

ChangelogDialogLayout::ChangelogDialogLayout(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ChangelogDialog"));
    setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(12);
    column->addWidget(new ui::FixedText({.text = QStringLiteral("更新已完成"),
                                         .style = app_theme::AppTextStyle::of(18, 600, app_theme::AppColors::textHighlight),
                                         .centred = true}),
                      0, Qt::AlignHCenter);
    const ChangelogData &data = ChangelogData::instance();
    column->addWidget(new SubTitleBanner(data.dialogSubtitle()));
    for (const json_qt::Json &block : data.dialogSummary()) {
        const QString title = json_qt::textOr(block, "title");
        const QString content = json_qt::textOr(block, "content");
        if (!title.isEmpty()) {
            column->addWidget(new ui::FixedText(
                {.text = title, .style = app_theme::AppTextStyle::of(14, 500, app_theme::AppColors::textStandard)}));
        }
        auto *text = new MarkdownText(content, app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textStandard));
        // The dialog is sized from hints: the text's height at the dialog's inner width.
        text->setFixedHeight(text->heightForWidth(kWidth - 2 * kMargin));
        column->addWidget(text);
    }
    QPointer<ChangelogDialogLayout> self(this);
    auto *button = new ui::Button({.text = QStringLiteral("立即体验"),
                                   .height = 36,
                                   .action = [self] {
                                       if (self == nullptr) {
                                           return;
                                       }
                                       if (auto *route = ui::DialogRoute::of(self)) {
                                           route->pop();
                                       }
                                   },
                                   .type = ui::ButtonType::colorPrimaryCircleButton});
    button->setObjectName(QStringLiteral("changelogConfirm"));
    column->addSpacing(4);
    column->addWidget(button);
}

} // namespace zeph
