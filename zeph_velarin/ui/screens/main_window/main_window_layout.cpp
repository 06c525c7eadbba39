#include "ui/screens/main_window/main_window_layout.h"

#include "app_theme/app_colors.h"
#include "app_theme/light_dialog_theme_provider.h"
#include "env_service/env_service.h"
#include "uikit/title_bar/app_bar.h"
#include "uikit/title_bar/app_bar_buttons.h"
#include "ui/screens/main_window/floating_window_switcher.h"
#include "ui/screens/main_window/main_window_nav.h"
#include "ui/screens/main_window/main_window_shake.h"
#include "uikit/loading/timer_bar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace zeph {

namespace {

// A focus scope: a named box that keeps the keyboard focus cycling inside the view it holds.
QWidget *scopeBox(const QString &name, QWidget *content, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content) {
        layout->addWidget(content);
    }
    return box;
}

QWidget *build(const MainWindowSlots::Build &builder)
{
    return builder ? builder() : nullptr;
}

} // namespace

// Places each panel at its position on every resize; the order of creation is the stacking order.
class MainWindowLayout::Stack final : public QWidget {
public:
    struct Placed {
        QWidget *widget;
        std::function<QRect(QSize area, QWidget *widget)> place;
    };
    using QWidget::QWidget;
    void add(QWidget *widget, std::function<QRect(QSize, QWidget *)> place)
    {
        if (!widget) {
            return;
        }
        widget->setParent(this);
        widget->raise();
        m_placed.append({widget, std::move(place)});
        widget->setGeometry(m_placed.last().place(size(), widget));
    }
    void relayout()
    {
        for (const Placed &placed : m_placed) {
            placed.widget->setGeometry(placed.place(size(), placed.widget));
        }
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        relayout();
    }
    // A panel whose size hint changes (the collapse hint appearing) asks its parent to lay out
    // again; without this it would keep the size it had when it was added.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest) {
            relayout();
        }
        return QWidget::event(event);
    }

private:
    QList<Placed> m_placed;
};

MainWindowLayout::MainWindowLayout(MainWindowNav *nav, MainWindowSlots panels, QWidget *parent)
    : QWidget(parent)
{
    auto *stack = new Stack();

    // 1. The nav bar and the page view.
    auto *row = new QWidget();
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    rowLayout->addSpacing(12);
    auto *navBar = new FloatingWindowSwitcher(
        [builder = panels.navBar] {
            QWidget *view = build(builder);
            if (view) {
                app_theme::LightDialogThemeProvider::apply(view);
            }
            return view;
        },
        nav);
    rowLayout->addWidget(scopeBox(QStringLiteral("navBar"), navBar, row));
    rowLayout->addSpacing(12);
    rowLayout->addWidget(scopeBox(QStringLiteral("mainContent"), build(panels.pageView), row), 1);
    stack->add(row, [](QSize area, QWidget *) { return QRect(QPoint(0, 0), area); });

    // 2. The nav banner.
    stack->add(build(panels.navBanner), [](QSize, QWidget *w) { return QRect(QPoint(20, 23), w->sizeHint()); });

    // 3. The debug timer bar.
    if (env_service::EnvService::enabledTimer()) {
        stack->add(new ui::TimerBar(), [](QSize area, QWidget *w) {
            const QSize hint = w->sizeHint();
            return QRect(area.width() - 300 - hint.width(), 0, hint.width(), hint.height());
        });
    }

    // 4. The title bar.
    m_appBar = new ui::AppBar(ui::AppBarProps{
        .showMaximize = true,
        .doubleClickMaximize = true,
        .showVoiceDetailToggle = static_cast<bool>(panels.voiceDetailToggle),
        .closeExits = false,
        .showInvitationAndMinimal = true,
        .showSupport = false,
        .voiceDetailToggle = panels.voiceDetailToggle,
        .invitationButton = panels.invitationRewardsButton,
        .onMinimalMode = [nav = QPointer<MainWindowNav>(nav)] {
            if (nav) {
                nav->changeWindow(true);
            }
        },
        .supportUrl = {}});
    m_appBar->setObjectName(QStringLiteral("mainAppBar"));
    stack->add(scopeBox(QStringLiteral("appBar"), m_appBar, nullptr),
               [](QSize area, QWidget *) { return QRect(0, 0, area.width(), kAppBarHeight); });

    // 5. The mixer.
    auto *mixer = new FloatingWindowSwitcher([builder = panels.mixer] { return build(builder); }, nav);
    stack->add(scopeBox(QStringLiteral("mixer"), mixer, nullptr), [mixer](QSize, QWidget *) {
        return QRect(QPoint(142, 27), mixer->sizeHint());
    });

    // 6. The voice channel detail while on an area's page.
    auto *detail = scopeBox(QStringLiteral("voiceChannelDetailPage"), build(panels.voiceChannelDetail), nullptr);
    stack->add(detail, [](QSize area, QWidget *) {
        return QRect(308, 28, qMax(0, area.width() - 308), qMax(0, area.height() - 28));
    });
    const auto showDetail = [detail](const NavFrameState &state) {
        detail->setVisible(state.route.startsWith(QLatin1String("/area/detail")) && detail->layout()->count() > 0);
    };
    showDetail(nav ? nav->state() : NavFrameState{});
    if (nav) {
        connect(nav, &MainWindowNav::stateChanged, detail, showDetail);
    }

    // 7. The prompt dialog, 8. the invitation rewards dialog.
    stack->add(build(panels.promptDialog), [](QSize area, QWidget *w) {
        const QSize hint = w->sizeHint();
        return QRect(area.width() - 12 - hint.width(), 35, hint.width(), hint.height());
    });
    stack->add(build(panels.invitationRewards), [](QSize area, QWidget *) { return QRect(QPoint(0, 0), area); });

    m_shake = new MainWindowShake(stack, nav, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_shake);
}

void MainWindowLayout::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor::fromRgba(app_theme::AppColors::window));
}

QWidget *MainWindowLayout::scope(const QString &name) const
{
    return findChild<QWidget *>(name);
}

} // namespace zeph
