#include "ui/pages/pending/check_update_view.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "etc/network/network_service.h"
#include "logic/bloc/version/version_bloc.h"
#include "ui/pages/pending/checking_update_text.h"
#include "ui/pages/pending/updating_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zeph {

namespace {

QString colour(QRgb rgba)
{
    return app_theme::cssColour(rgba);
}

// A text that acts on a press, like a link: lighter under the pointer.
class RepairLink final : public QLabel {
public:
    RepairLink(const QString &text, std::function<void()> onPress, QWidget *parent)
        : QLabel(text, parent)
        , m_onPress(std::move(onPress))
    {
        setObjectName(QStringLiteral("RepairLink"));
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("QLabel { color: %1; font-size: 14px; } QLabel:hover { color: %2; }")
                          .arg(colour(app_theme::AppColors::accent), colour(app_theme::AppColors::accentHover)));
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QLabel::mousePressEvent(event);
        if (m_onPress) {
            m_onPress();
        }
    }

private:
    std::function<void()> m_onPress;
};

} // namespace

QString CheckUpdateView::statusLabel(const VersionState &state)
{
    switch (state.status) {
    case VersionStatus::error: return QStringLiteral("检查更新出错");
    case VersionStatus::latest: return QStringLiteral("最新版本");
    default: return QStringLiteral("正在检查更新");
    }
}

CheckUpdateView::CheckUpdateView(VersionBloc *bloc, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_repair([] { NetworkService::instance().init(); })
{
    setObjectName(QStringLiteral("CheckUpdateView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 62, 0, 0);
    column->setSpacing(0);
    column->addWidget(new UpdatingIcon(this), 0, Qt::AlignHCenter);
    column->addSpacing(40);

    auto *titleRow = new QHBoxLayout();
    titleRow->setSpacing(0);
    titleRow->addStretch();
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("CheckUpdateTitle"));
    m_title->setStyleSheet(QStringLiteral("color: %1; font-size: 20px; font-weight: bold;").arg(colour(app_theme::AppColors::textHighlight)));
    titleRow->addWidget(m_title);
    m_dots = new CheckingUpdateText(this);
    titleRow->addWidget(m_dots, 0, Qt::AlignBottom);
    titleRow->addStretch();
    column->addLayout(titleRow);

    m_repairLine = new QWidget(this);
    auto *repairRow = new QHBoxLayout(m_repairLine);
    repairRow->setContentsMargins(0, 10, 0, 0);
    repairRow->setSpacing(3);
    repairRow->addStretch();
    auto *advice = new QLabel(QStringLiteral("请检查你的网络，如果正常连接可以试试"), m_repairLine);
    advice->setStyleSheet(QStringLiteral("color: %1; font-size: 14px;").arg(colour(app_theme::AppColors::textSecondary)));
    repairRow->addWidget(advice);
    repairRow->addWidget(new RepairLink(QStringLiteral("点此修复网络"), [this] {
        if (m_repair) {
            m_repair();
        }
    }, m_repairLine));
    repairRow->addStretch();
    column->addWidget(m_repairLine);
    column->addStretch();

    if (m_bloc) {
        connect(m_bloc, &bloc::BlocBase::stateChanged, this, &CheckUpdateView::render);
    }
    render();
}

void CheckUpdateView::render()
{
    display(m_bloc ? m_bloc->state() : VersionState{});
}

void CheckUpdateView::display(const VersionState &state)
{
    m_title->setText(statusLabel(state) + QStringLiteral(" ") + state.errorHint);
    m_title->setToolTip(state.version + QStringLiteral(":") + state.commit);
    m_dots->setVisible(state.status == VersionStatus::fetching);
    m_repairLine->setVisible(state.status == VersionStatus::error);
}

QString CheckUpdateView::titleText() const
{
    return m_title->text();
}

bool CheckUpdateView::showsDots() const
{
    return !m_dots->isHidden();
}

bool CheckUpdateView::showsRepair() const
{
    return !m_repairLine->isHidden();
}

} // namespace zeph
