#include "ui/pages/area/join_channel/microphone_permission_dialog.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/interaction/interactive_view.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zeph {

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace {

constexpr int kPermissionPadding = 24;

/// A one-line text link.
class TextLink final : public ui::InteractiveView {
public:
    TextLink(QString text, std::function<void()> action, QWidget *parent)
        : ui::InteractiveView(parent)
        , m_action(std::move(action))
    {
        setObjectName(QStringLiteral("microphoneHelpLink"));
        m_text = new ui::FixedText({.text = std::move(text), .style = style()}, this);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_text);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void tapped(const QPoint &) override
    {
        const auto action = m_action;
        if (action) {
            action();
        }
    }
    void pointerEntered() override { restyle(); }
    void pointerExited() override { restyle(); }

private:
    [[nodiscard]] AppTextStyle style() const
    {
        return AppTextStyle::of(14, 400, isHovering() ? AppColors::accentHover : AppColors::accent);
    }
    void restyle()
    {
        ui::FixedTextProps props = m_text->props();
        props.style = style();
        m_text->setProps(props);
    }
    ui::FixedText *m_text = nullptr;
    std::function<void()> m_action;
};

} // namespace

MicrophonePermissionNotice::MicrophonePermissionNotice(std::function<void()> openHelp, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("microphonePermissionNotice"));
    setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPermissionPadding, kPermissionPadding, kPermissionPadding, kPermissionPadding);
    column->setSpacing(12);
    column->addWidget(new ui::FixedText({.text = kTitle, .style = AppTextStyle::of(16, 600, AppColors::textStandard)}, this));
    column->addWidget(new ui::FixedText({.text = kText,
                                         .style = AppTextStyle::of(14, 400, AppColors::textSecondary),
                                         .width = qreal(kWidth - 2 * kPermissionPadding),
                                         .maxLines = 1,
                                         .ellipsis = true},
                                        this));
    auto *linkRow = new QHBoxLayout;
    linkRow->addStretch();
    m_link = new TextLink(kLink, std::move(openHelp), this);
    linkRow->addWidget(m_link);
    column->addLayout(linkRow);
}

DialogMicrophonePermission::DialogMicrophonePermission(Inputs inputs)
    : m_inputs(std::move(inputs))
{
    if (!m_inputs.openUrl) {
        m_inputs.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    }
}

QCoro::Task<bool> DialogMicrophonePermission::ensureMicrophonePermission()
{
    bool granted = true;
    if (m_inputs.check) {
        auto checking = m_inputs.check();
        granted = co_await std::move(checking);
    }
    if (granted) {
        co_return true;
    }
    const QPointer<QWidget> view = m_inputs.view;
    if (!view || !view->isVisible()) {
        co_return false;
    }
    const QUrl help = m_inputs.helpUrl;
    const auto openUrl = m_inputs.openUrl;
    ui::DialogRoute *route = ui::openBasicDialog(
        view,
        [help, openUrl](ui::DialogRoute &opened) {
            QPointer<ui::DialogRoute> target(&opened);
            return new MicrophonePermissionNotice([help, openUrl, target] {
                openUrl(help);
                if (target) {
                    target->pop();
                }
            });
        },
        ui::BasicDialogOptions{.width = MicrophonePermissionNotice::kWidth});
    auto closing = ui::awaitRoute(route);
    co_await std::move(closing);
    co_return false;
}

} // namespace zeph
