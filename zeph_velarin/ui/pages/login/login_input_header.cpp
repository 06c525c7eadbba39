#include "ui/pages/login/login_input_header.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "logic/bloc/login/auth_bloc.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>

namespace zeph {

namespace {
constexpr int kInputHeaderHeight = 17;
// The label's own box is a little taller than the row so CJK glyphs are not cut.
constexpr int kTextHeight = 20;
app_theme::AppTextStyle headerStyle(QRgb colour) { return app_theme::AppTextStyle::of(12, 400, colour); }
} // namespace

LoginInputHeader::LoginInputHeader(AuthBloc &auth, QString label, ErrorOf errorOf, bool errorReplacesLabel, QWidget *parent)
    : QWidget(parent)
    , m_label(std::move(label))
    , m_errorReplacesLabel(errorReplacesLabel)
{
    setFixedHeight(kTextHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_labelText = new ui::FixedText({.text = m_label, .style = headerStyle(app_theme::AppColors::textSecondary), .height = kTextHeight}, this);
    m_errorText = new ui::FixedText({.text = {}, .style = headerStyle(app_theme::AppColors::error), .height = kTextHeight}, this);
    row->addWidget(m_labelText);
    row->addStretch(1);
    row->addWidget(m_errorText);
    bloc::observeSelect(auth, this, [errorOf = std::move(errorOf)](const AuthState &s) {
        const Error error = errorOf(s);
        return std::make_pair(error.shown, error.text);
    }, [this](const std::pair<bool, QString> &error) { render(Error{error.first, error.second}); });
}

void LoginInputHeader::render(const Error &error)
{
    m_errorText->setVisible(error.shown);
    m_errorText->setProps({.text = error.text, .style = headerStyle(app_theme::AppColors::error), .height = kTextHeight});
    m_labelText->setVisible(!(error.shown && m_errorReplacesLabel));
    if (error.shown && m_errorReplacesLabel) {
        // The error stands where the label was.
        auto *row = static_cast<QHBoxLayout *>(layout());
        row->removeWidget(m_errorText);
        row->insertWidget(0, m_errorText);
    }
}

QString LoginInputHeader::labelText() const { return m_labelText->isVisibleTo(this) ? m_label : QString(); }
QString LoginInputHeader::errorText() const { return isErrorShown() ? m_errorText->props().text : QString(); }
bool LoginInputHeader::isErrorShown() const { return m_errorText->isVisibleTo(this); }

} // namespace zeph
