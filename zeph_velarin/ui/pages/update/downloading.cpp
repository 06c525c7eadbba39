#include "ui/pages/update/downloading.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "logic/bloc/updater/updater_bloc.h"
#include "ui/pages/pending/updating_icon.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>

namespace zeph {

namespace {
constexpr int kSteps = 10000;
const QString kWaiting = QStringLiteral("正在更新中，请耐心等待...");
} // namespace

Downloading::Downloading(UpdaterBloc *bloc, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
{
    setObjectName(QStringLiteral("Downloading"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 62, 0, 0);
    column->setSpacing(0);
    column->addWidget(new UpdatingIcon(this), 0, Qt::AlignHCenter);
    column->addSpacing(40);

    m_headline = new QLabel(this);
    m_headline->setObjectName(QStringLiteral("DownloadingHeadline"));
    m_headline->setFixedHeight(28);
    m_headline->setAlignment(Qt::AlignCenter);
    QFont headlineFont = m_headline->font();
    headlineFont.setPixelSize(20);
    headlineFont.setBold(true);
    m_headline->setFont(headlineFont);
    m_headline->setStyleSheet(QStringLiteral("color: %1;").arg(app_theme::cssColour(app_theme::AppColors::textHighlight)));
    column->addWidget(m_headline);
    column->addSpacing(10);

    auto *line = new QLabel(QStringLiteral("先去召集队员吧！"), this);
    line->setFixedHeight(20);
    line->setAlignment(Qt::AlignCenter);
    line->setStyleSheet(QStringLiteral("color: %1; font-size: 14px;").arg(app_theme::cssColour(app_theme::AppColors::textStandard)));
    column->addWidget(line);
    column->addSpacing(33);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("DownloadingProgress"));
    m_bar->setFixedSize(kBarWidth, 6);
    m_bar->setTextVisible(false);
    m_bar->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 3px; }"
                                        "QProgressBar::chunk { background: %2; border-radius: 3px; }")
                          .arg(app_theme::cssColour(app_theme::AppColors::rule), app_theme::cssColour(app_theme::AppColors::accent)));
    column->addWidget(m_bar, 0, Qt::AlignHCenter);
    column->addStretch();

    if (m_bloc) {
        connect(m_bloc, &bloc::BlocBase::stateChanged, this, &Downloading::render);
    }
    render();
}

void Downloading::render()
{
    display(m_bloc ? m_bloc->state() : UpdaterState{});
}

void Downloading::display(const UpdaterState &state)
{
    const QString text = state.errorMessage.isEmpty() ? kWaiting : state.errorMessage;
    // One line: a headline too long for the window ends with an ellipsis.
    m_headline->setText(m_headline->fontMetrics().elidedText(text, Qt::ElideRight, kBarWidth));
    m_headline->setToolTip(text);
    if (state.indeterminate && state.installerDownload <= 0) {
        m_bar->setRange(0, 0); // a busy bar: the length is not known
    } else {
        m_bar->setRange(0, kSteps);
        m_bar->setValue(int(std::lround(std::clamp(state.installerDownload, 0.0, 1.0) * kSteps)));
    }
    m_bar->setToolTip(state.percentText());
}

QString Downloading::headline() const
{
    return m_headline->toolTip();
}

} // namespace zeph
