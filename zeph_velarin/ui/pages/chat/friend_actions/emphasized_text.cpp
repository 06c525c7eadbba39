#include "ui/pages/chat/friend_actions/emphasized_text.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"

namespace zeph {

EmphasizedText::EmphasizedText(QString prefix, QString emphasized, QString suffix, QWidget *parent)
    : QLabel(parent)
    , m_prefix(std::move(prefix))
    , m_emphasized(std::move(emphasized))
    , m_suffix(std::move(suffix))
{
    using app_theme::AppColors;
    setObjectName(QStringLiteral("emphasizedText"));
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    // Spaces around the name are kept as typed (rich text would fold them).
    auto run = [](const QString &text) { return text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;")); };
    setText(QStringLiteral("<span>%1</span><span style=\"color:%2;font-weight:500\">%3</span><span>%4</span>")
                .arg(run(m_prefix), app_theme::cssColour(AppColors::textStandard), run(m_emphasized), run(m_suffix)));
    setStyleSheet(QStringLiteral("color:%1;font-size:14px;background:transparent").arg(app_theme::cssColour(AppColors::menuHint)));
    setAccessibleName(plainText());
}

} // namespace zeph
