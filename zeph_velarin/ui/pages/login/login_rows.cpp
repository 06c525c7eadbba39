#include "ui/pages/login/login_rows.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "logic/bloc/login/auth_bloc.h"
#include "start_marks/start_marks.h"
#include "ui/text_and_icons/asset_paths.h"
#include "ui/boxed_rows/boxed_icon.h"
#include "ui/boxed_rows/boxed_text.h"
#include "ui/buttons/button.h"
#include "ui/text_and_icons/fixed_icon.h"
#include "ui/text_and_icons/fixed_text.h"
#include "ui/small_views/radio_icon.h"
#include "ui/widgets/user/user_avatar.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <QVBoxLayout>

namespace zeph {

namespace {

std::function<void(const QUrl &)> &openUrl()
{
    static std::function<void(const QUrl &)> open;
    return open;
}

void open(const QUrl &url)
{
    if (openUrl()) {
        openUrl()(url);
    } else {
        QDesktopServices::openUrl(url);
    }
}

constexpr int kAgreementHeight = 24;

app_theme::AppTextStyle small(QRgb colour) { return app_theme::AppTextStyle::of(12, 400, colour); }

QHBoxLayout *rowLayout(QWidget *widget, int spacing = 0)
{
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

/// The small grey dot at the start of the agreement line.
class GreyDot final : public QWidget {
public:
    explicit GreyDot(QWidget *parent) : QWidget(parent) { setFixedSize(12, 24); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::greyMark));
        painter.drawEllipse(QPointF(4, 12), 2, 2);
    }
};

} // namespace

// ---- agreement ----

AgreementRow::AgreementRow(bool checked, std::function<void(bool)> onChanged, QString siteUrl, QWidget *parent)
    : QWidget(parent)
    , m_checked(checked)
    , m_onChanged(std::move(onChanged))
{
    setFixedHeight(kAgreementHeight);
    auto *layout = rowLayout(this);
    layout->addWidget(new GreyDot(this));
    // Every piece is as high as the row, so all four share one baseline.
    m_consent = new ui::BoxedText({.text = QStringLiteral("登录即代表同意"), .style = small(app_theme::AppColors::textSecondary),
                                   .height = kAgreementHeight, .action = [this] {
                                       if (m_onChanged) {
                                           m_onChanged(!m_checked);
                                       }
                                   }},
                                  this);
    layout->addWidget(m_consent);
    const QString site = siteUrl.endsWith(QLatin1Char('/')) ? siteUrl.chopped(1) : siteUrl;
    auto link = [this, site](const QString &text, const QString &path) {
        return new ui::BoxedText({.text = text, .style = small(app_theme::AppColors::accent), .height = kAgreementHeight,
                                  .action = [site, path] { open(QUrl(site + path)); }},
                                 this);
    };
    layout->addWidget(link(QStringLiteral("《用户协议》"), QStringLiteral("/agreement/service")));
    layout->addWidget(new ui::FixedText({.text = QStringLiteral("与"), .style = small(app_theme::AppColors::textSecondary), .height = kAgreementHeight}, this));
    layout->addWidget(link(QStringLiteral("《隐私政策》"), QStringLiteral("/agreement/privacy")));
    layout->addStretch(1);
}

void AgreementRow::setOpenUrlForTest(std::function<void(const QUrl &)> open) { openUrl() = std::move(open); }

AgreementRowWrapper::AgreementRowWrapper(AuthBloc &auth, QString siteUrl, QWidget *parent)
    : QWidget(parent)
{
    m_row = new AgreementRow(auth.state().agreementChecked, [&auth](bool checked) { auth.add(AuthAgreementChanged{checked}); },
                             std::move(siteUrl), this);
    rowLayout(this)->addWidget(m_row);
    bloc::observeSelect(auth, this, [](const AuthState &s) { return s.agreementChecked; }, [this](bool checked) { m_row->setChecked(checked); });
}

// ---- auto-login ----

AutoLoginToggle::AutoLoginToggle(bool value, std::function<void(bool)> onChanged, QWidget *parent)
    : QWidget(parent)
    , m_value(value)
    , m_onChanged(std::move(onChanged))
{
    setFixedWidth(78);
    auto *layout = rowLayout(this, 4);
    const auto flip = [this] {
        if (m_onChanged) {
            m_onChanged(!m_value);
        }
    };
    m_mark = new ui::RadioIcon(value, [flip](bool) { flip(); }, ui::RadioIconSize::mini, this);
    m_label = new ui::BoxedText({.text = QStringLiteral("自动登录"), .style = small(app_theme::AppColors::textSecondary), .action = flip}, this);
    layout->addWidget(m_mark);
    layout->addWidget(m_label);
    layout->addStretch(1);
}

void AutoLoginToggle::setValue(bool value)
{
    m_value = value;
    m_mark->setChecked(value);
}

AutoLoginToggleWrapper::AutoLoginToggleWrapper(AuthBloc &auth, QWidget *parent)
    : QWidget(parent)
{
    m_toggle = new AutoLoginToggle(auth.state().enabledAutoLogin, [&auth](bool on) { auth.add(AuthEnabledAutoLoginChanged{on}); }, this);
    auto *layout = rowLayout(this);
    layout->addWidget(m_toggle);
    layout->addStretch(1);
    bloc::observeSelect(auth, this, [](const AuthState &s) { return s.enabledAutoLogin; }, [this](bool on) { m_toggle->setValue(on); });
}

// ---- WeChat, avatar, button row ----

ThirdPartyLoginRow::ThirdPartyLoginRow(AuthBloc &auth, QWidget *parent)
    : QWidget(parent)
{
    auto *button = new ui::BoxedIcon({.tooltip = {}, .source = QStringLiteral("assets/vectors/login/wechat.svg"), .size = 24,
                                      .color = QColor::fromRgba(app_theme::AppColors::textBright), .onTap = [&auth] { auth.add(AuthWxLogin{}); }},
                                     this);
    button->setObjectName(QStringLiteral("wechat"));
    rowLayout(this)->addWidget(button);
}

UserItemRow::UserItemRow(const QString &avatar, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(100, 100);
    auto *layout = rowLayout(this);
    QWidget *picture = avatar.isEmpty() ? static_cast<QWidget *>(new EmptyUserAvatar(84, this))
                                        : new UserAvatar(UserAvatarProps{.source = avatar, .size = 84}, this);
    layout->addWidget(picture, 0, Qt::AlignCenter);
}

InputButtonRow::InputButtonRow(const QList<QWidget *> &children, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(36);
    auto *layout = rowLayout(this);
    for (qsizetype i = 0; i < children.size(); ++i) {
        if (i > 0) {
            layout->addStretch(1);
        }
        children[i]->setParent(this);
        layout->addWidget(children[i], 0, Qt::AlignVCenter);
    }
}

// ---- report ----

LoginPasswordModificationReport::LoginPasswordModificationReport(std::function<void(bool)> onEnter, bool value, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 78, 0, 0);
    column->setSpacing(12);
    auto *picture = new QLabel(this);
    picture->setPixmap(QIcon(ui::AssetPaths::resolve(QStringLiteral("assets/vectors/login/success.svg"))).pixmap(QSize(124, 124), devicePixelRatioF()));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(new ui::FixedText({.text = QStringLiteral("设置成功"), .style = app_theme::AppTextStyle::of(16, 400, app_theme::AppColors::textBright),
                                         .centred = true},
                                        this),
                      0, Qt::AlignHCenter);
    column->addWidget(new ui::Button({.text = QStringLiteral("进入主界面"), .height = 38, .width = 124,
                                      .action = [onEnter = std::move(onEnter), value] {
                                          if (onEnter) {
                                              onEnter(value);
                                          }
                                      },
                                      .type = ui::ButtonType::colorPrimaryCircleButton},
                                     this),
                      0, Qt::AlignHCenter);
    column->addStretch(1);
}

// ---- background ----

LoginBackground::LoginBackground(QWidget *page, QWidget *overlay, bool rounded, QWidget *parent)
    : QWidget(parent)
    , m_page(page)
    , m_overlay(overlay)
    , m_rounded(rounded)
{
    setFixedSize(630, 380);
    m_page->setParent(this);
    m_page->setGeometry(0, 0, 630, 380);
    if (m_overlay != nullptr) {
        m_overlay->setParent(this);
        m_overlay->setGeometry(rect());
        m_overlay->raise();
    }
}

void LoginBackground::paintEvent(QPaintEvent *)
{
    start_marks::mark("login-ready");
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath area;
    if (m_rounded) {
        area.addRoundedRect(QRectF(rect()), 8, 8);
    } else {
        area.addRect(QRectF(rect()));
    }
    painter.fillPath(area, QColor::fromRgba(app_theme::AppColors::window));
}

void LoginBackground::resizeEvent(QResizeEvent *)
{
    m_page->setGeometry(width() - 630, 0, 630, 380);
    if (m_overlay != nullptr) {
        m_overlay->setGeometry(rect());
    }
}

} // namespace zeph
