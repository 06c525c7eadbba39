#include "uikit/title_bar/app_bar_buttons.h"

#include "uikit/title_bar/window_operations.h"
#include "uikit/boxed_rows/boxed_icon.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QUrl>

namespace ui {

namespace {

BoxedIcon *barButton(const QString &source, const QString &tooltip, std::function<void()> onTap)
{
    return new BoxedIcon({.tooltip = tooltip,
                          .tooltipOffset = QPointF(0, 5),
                          .source = source,
                          .size = 24,
                          .onTap = std::move(onTap)});
}

} // namespace

AppBarButtons::AppBarButtons(const AppBarProps &props, std::function<void()> closeAction, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(24);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(0);
    const auto add = [this, layout](const QString &name, QWidget *widget) {
        if (widget == nullptr) {
            return; // a supplied button the application could not build
        }
        widget->setObjectName(name);
        layout->addSpacing(6);
        layout->addWidget(widget);
    };
    auto *self = this;
    if (props.showSupport) {
        const QString url = props.supportUrl;
        add(QStringLiteral("support"), barButton(QStringLiteral("assets/vectors/support.svg"), {}, [url] {
                if (!url.isEmpty()) {
                    QDesktopServices::openUrl(QUrl(url));
                }
            }));
    }
    if (props.showVoiceDetailToggle && props.voiceDetailToggle) {
        add(QStringLiteral("voiceDetail"), props.voiceDetailToggle());
    }
    if (props.showInvitationAndMinimal) {
        if (props.invitationButton) {
            add(QStringLiteral("invitation"), props.invitationButton());
        }
        add(QStringLiteral("minimal"),
            barButton(QStringLiteral("assets/vectors/floating_window/to_floating_window.svg"),
                      QStringLiteral("极简模式"), [action = props.onMinimalMode] {
                          if (action) {
                              action();
                          }
                      }));
    }
    add(QStringLiteral("minimize"), barButton(QStringLiteral("assets/vectors/minimize.svg"), {}, [self] {
            WindowOperations::instance().minimize(self->window());
        }));
    if (props.showMaximize) {
        add(QStringLiteral("maximize"), barButton(QStringLiteral("assets/vectors/maximize.svg"), {}, [self] {
                WindowOperations::instance().maximizeOrRestore(self->window());
            }));
    }
    add(QStringLiteral("close"), barButton(QStringLiteral("assets/vectors/exit.svg"), {}, std::move(closeAction)));
}

QStringList AppBarButtons::buttonNames() const
{
    QStringList names;
    const auto *box = layout();
    for (int i = 0; i < box->count(); ++i) {
        if (QWidget *widget = box->itemAt(i)->widget()) {
            names << widget->objectName();
        }
    }
    return names;
}

QWidget *AppBarButtons::button(const QString &name) const
{
    return findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
}

} // namespace ui
