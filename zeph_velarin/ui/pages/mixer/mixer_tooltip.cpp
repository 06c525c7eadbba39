#include "ui/pages/mixer/mixer_tooltip.h"

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>

namespace zeph {

namespace {

ui::FixedTextProps looks(QString text)
{
    return ui::FixedTextProps{.text = std::move(text),
                              .style = app_theme::AppTextStyle::standard().withSize(12).withColor(
                                  QColor::fromRgba(app_theme::AppColors::textStandard)),
                              .height = 20,
                              .maxLines = 1};
}

} // namespace

MixerTooltip::MixerTooltip(QString text, QWidget *parent)
    : QWidget(parent)
    , m_text(new ui::FixedText(looks(std::move(text)), this))
{
    setObjectName(QStringLiteral("MixerTooltip"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_text);
}

void MixerTooltip::setText(const QString &text)
{
    if (text != m_text->props().text) {
        m_text->setProps(looks(text));
    }
}

QString MixerTooltip::text() const { return m_text->props().text; }

} // namespace zeph
