#include "ui/pages/vip/vip_dialog.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/image_source.h"

#include "constants/text_tools.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/interaction/interactive_view.h"
#include "ui/pages/login/login_scope.h"
#include "ui/pages/vip/vip_paint.h"
#include "uikit/settings/setting_banner.h"
#include "uikit/small_views/qr_code_view.h"
#include "ui/widgets/user/user_avatar.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

namespace {

using app_theme::AppColors;

/// A pressable row: a first line (left and right) and an optional second line (the right part
/// struck through), or a chevron at the right. Lighter while the pointer is over it and not pressed.
class VipRow final : public ui::InteractiveView {
public:
    struct Props {
        QString leftTop;
        QString rightTop;
        QString leftBottom;
        QString rightBottom;
        bool chevron = false;
        std::function<void()> onTap;
    };

    VipRow(Props props, QWidget *parent)
        : InteractiveView(parent)
        , m_props(std::move(props))
    {
        const bool twoLines = !m_props.chevron;
        setFixedHeight(twoLines ? 56 : 44);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(16, 2, -16, -2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(isHovering() && !isPressed() ? AppColors::raised : AppColors::searchLine));
        painter.drawRoundedRect(box, 6, 6);
        const QRectF inner = box.adjusted(12, 0, -12, 0);
        if (m_props.chevron) {
            vip_paint::text(painter, inner, m_props.leftTop, QColor::fromRgba(AppColors::textHighlight), 13, Qt::AlignLeft | Qt::AlignVCenter);
            vip_paint::chevron(painter, QRectF(inner.right() - 10, inner.center().y() - 6, 8, 12));
            return;
        }
        const QRectF top(inner.left(), inner.top() + 6, inner.width(), 22);
        const QRectF bottom(inner.left(), inner.top() + 28, inner.width(), 18);
        vip_paint::text(painter, top, m_props.leftTop, QColor::fromRgba(AppColors::textHighlight), 13, Qt::AlignLeft | Qt::AlignVCenter);
        vip_paint::text(painter, top, m_props.rightTop, QColor::fromRgba(AppColors::textHighlight), 13, Qt::AlignRight | Qt::AlignVCenter);
        vip_paint::text(painter, bottom, m_props.leftBottom, QColor::fromRgba(AppColors::accent), 11, Qt::AlignLeft | Qt::AlignVCenter);
        vip_paint::text(painter, bottom, m_props.rightBottom, QColor::fromRgba(AppColors::textSecondary), 11,
                        Qt::AlignRight | Qt::AlignVCenter, true);
    }

    void tapped(const QPoint &) override
    {
        if (const std::function<void()> tap = m_props.onTap) {
            tap();
        }
    }

private:
    Props m_props;
};

/// A text that acts when tapped: the step buttons and the agreement link.
class VipTextAction final : public ui::InteractiveView {
public:
    VipTextAction(QString text, QRgb color, std::function<void()> onTap, QWidget *parent)
        : InteractiveView(parent)
        , m_text(std::move(text))
        , m_color(color)
        , m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        QFont font = this->font();
        font.setPixelSize(13);
        setFixedSize(QFontMetrics(font).horizontalAdvance(m_text) + 24, 32);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor color = QColor::fromRgba(m_color);
        if (isHovering()) {
            color = color.lighter(130);
        }
        vip_paint::text(painter, rect(), m_text, color, 13, Qt::AlignCenter);
    }

    void tapped(const QPoint &) override
    {
        if (const std::function<void()> tap = m_onTap) {
            tap();
        }
    }

private:
    QString m_text;
    QRgb m_color;
    std::function<void()> m_onTap;
};

/// The drawn "code expired" cover over the QR box; a tap orders again.
class QrCodeOutdated final : public ui::InteractiveView {
public:
    QrCodeOutdated(std::function<void()> onTap, QWidget *parent)
        : InteractiveView(parent)
        , m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("vipQrOutdated"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        vip_paint::qrNoEffect(painter, rect());
    }

    void tapped(const QPoint &) override
    {
        if (const std::function<void()> tap = m_onTap) {
            tap();
        }
    }

private:
    std::function<void()> m_onTap;
};

/// The user strip on top of the dialog: banner, avatar with the member mark, name, status.
class VipPayDiagHeader final : public QWidget {
public:
    VipPayDiagHeader(const UserState &user, ImageSource &images, UserSource &users, QWidget *parent)
        : QWidget(parent)
        , m_name(user.name)
        , m_status(vipStatusText(user.vipEndTime))
        , m_vip(user.isVip())
    {
        setFixedHeight(76);
        UserAvatarProps props;
        props.source = user.avatar;
        props.size = 44;
        auto *avatar = new UserAvatar(props, this, images, users);
        avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        avatar->move(20, 16);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        vip_paint::openVipBanner(painter, rect());
        if (m_vip) {
            vip_paint::memberMark(painter, QRectF(50, 46, 16, 16));
        }
        vip_paint::text(painter, QRectF(76, 16, width() - 92, 22), m_name, QColor::fromRgba(AppColors::textBright), 14,
                        Qt::AlignLeft | Qt::AlignVCenter);
        vip_paint::text(painter, QRectF(76, 40, width() - 92, 20), m_status, QColor::fromRgba(AppColors::textHighlight), 12,
                        Qt::AlignLeft | Qt::AlignVCenter);
    }

private:
    QString m_name;
    QString m_status;
    bool m_vip;
};

/// The price tag and the QR code of step 2.
class BottomQrCode final : public QWidget {
public:
    BottomQrCode(const VipState &state, std::function<void()> refresh, QWidget *parent)
        : QWidget(parent)
    {
        setFixedHeight(150);
        if (state.vipRoles.isEmpty()) {
            m_lines = {QStringLiteral("套餐读取中。。")};
        } else {
            m_lines = {QStringLiteral("使用") + (state.payType == PayChannel::aliPay ? QStringLiteral("支付宝") : QStringLiteral("微信"))
                           + QStringLiteral("支付"),
                       QStringLiteral("￥ ") + (state.itemSelecting() ? state.itemSelecting()->personRolePriceStr() : QString())};
        }
        auto *square = new QWidget(this);
        square->setObjectName(QStringLiteral("vipQrSquare"));
        square->setGeometry(kWidth - 16 - 130, 10, 130, 130);
        square->setAutoFillBackground(true);
        QPalette palette = square->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(AppColors::textBright));
        square->setPalette(palette);
        if (state.outdated) {
            auto *cover = new QrCodeOutdated(std::move(refresh), square);
            cover->setGeometry(square->rect());
        } else if (!state.qrContent.isEmpty()) {
            auto *code = new ui::QrCodeView(state.qrContent, square);
            code->setObjectName(QStringLiteral("vipQrCode"));
            code->setGeometry(square->rect());
        }
    }

    static constexpr int kWidth = VipDialogView::kWidth;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(AppColors::searchLine));
        painter.drawRoundedRect(QRectF(16, 0, width() - 32, height()), 8, 8);
        qreal y = 48;
        for (int i = 0; i < m_lines.size(); ++i) {
            const bool price = i == 1;
            vip_paint::text(painter, QRectF(32, y, 150, price ? 30 : 20), m_lines[i],
                            QColor::fromRgba(price ? AppColors::textBright : AppColors::textSecondary), price ? 20 : 12,
                            Qt::AlignLeft | Qt::AlignVCenter);
            y += 24;
        }
    }

private:
    QStringList m_lines;
};

/// A line of plain text in the dialog.
class VipLine final : public QWidget {
public:
    VipLine(QString text, QRgb color, int pixelSize, QWidget *parent)
        : QWidget(parent)
        , m_text(std::move(text))
        , m_color(color)
        , m_size(pixelSize)
    {
        setFixedHeight(pixelSize + 16);
        setAccessibleName(m_text); // painted, so readers learn the text from here
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        vip_paint::text(painter, rect().adjusted(16, 0, -16, 0), m_text, QColor::fromRgba(m_color), m_size, Qt::AlignLeft | Qt::AlignVCenter);
    }

private:
    QString m_text;
    QRgb m_color;
    int m_size;
};

QWidget *vipRow(QWidget *parent, std::initializer_list<QWidget *> children, Qt::Alignment alignment)
{
    auto *box = new QWidget(parent);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(0);
    if (alignment & Qt::AlignRight) {
        layout->addStretch();
    }
    for (QWidget *child : children) {
        child->setParent(box);
        layout->addWidget(child);
    }
    if (alignment & Qt::AlignLeft) {
        layout->addStretch();
    }
    return box;
}

} // namespace

VipDialogView::VipDialogView(Inputs inputs, QWidget *parent)
    : QWidget(parent)
    , m_inputs(std::move(inputs))
{
    setObjectName(QStringLiteral("vipDialog"));
    setFixedWidth(kWidth);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    if (m_inputs.vip) {
        connect(m_inputs.vip, &bloc::BlocBase::stateChanged, this, &VipDialogView::onVipState);
    }
    if (m_inputs.user) {
        connect(m_inputs.user, &bloc::BlocBase::stateChanged, this, &VipDialogView::rebuild);
    }
    rebuild();
}

QUrl VipDialogView::agreementUrl()
{
    QUrl url(LoginScope::defaultSiteUrl());
    url.setPath(url.path().endsWith(QLatin1Char('/')) ? url.path() + QStringLiteral("agreement/vip") : url.path() + QStringLiteral("/agreement/vip"));
    return url;
}

UserState VipDialogView::userState() const
{
    return m_inputs.user ? m_inputs.user->state() : UserState{};
}

void VipDialogView::onVipState()
{
    if (!m_inputs.vip) {
        return;
    }
    if (m_inputs.vip->state().paySuccess && m_inputs.user && !m_inputs.user->isClosed()) {
        // The header shows the service's new end time once the user is fetched again.
        m_inputs.user->add(UserFetchInfo{});
    }
    rebuild();
}

void VipDialogView::rebuild()
{
    if (m_content != nullptr) {
        m_content->hide();
        m_content->deleteLater();
        m_content = nullptr;
    }
    if (!m_inputs.vip) {
        return;
    }
    const VipState state = m_inputs.vip->state();
    const UserState user = userState();
    m_shownPaid = state.paySuccess;
    if (state.vipRoles.isEmpty() && !state.paySuccess) {
        setFixedHeight(0); // nothing until plans are listed
        return;
    }
    m_content = new QWidget(this);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(6);
    column->addWidget(new VipPayDiagHeader(user, m_inputs.images, m_inputs.users, m_content));
    QPointer<VipBloc> vip = m_inputs.vip;
    const std::function<void()> close = m_inputs.close;
    auto closeButton = [&](const QString &text) {
        auto *button = new VipTextAction(text, AppColors::accent, [close] {
            if (close) {
                close();
            }
        }, nullptr);
        button->setObjectName(QStringLiteral("vipClose"));
        return button;
    };
    if (state.paySuccess) {
        column->addWidget(vipRow(m_content, {new ui::SettingBanner(QStringLiteral("支付成功"))}, Qt::AlignLeft));
        const std::optional<VipRole> plan = state.itemSelecting();
        column->addWidget(new VipLine(QStringLiteral("你已开通") + (plan ? plan->name : QString()) + QStringLiteral("，有效期至")
                                          + IntTool::toDateStringAsTimestamps(state.paySuccessDes),
                                      AppColors::textHighlight, 13, m_content));
        column->addWidget(vipRow(m_content, {closeButton(QStringLiteral("完成"))}, Qt::AlignRight));
    } else {
        const int step = state.step();
        if (step == 0) {
            column->addWidget(vipRow(m_content, {new ui::SettingBanner(QStringLiteral("申请认证"))}, Qt::AlignLeft));
            for (int i = 0; i < state.vipRoles.size(); ++i) {
                const VipRole &role = state.vipRoles[i];
                auto *item = new VipRow({.leftTop = role.name,
                                         .rightTop = QStringLiteral("￥ ") + role.personRolePriceStr(),
                                         .leftBottom = role.discount.value_or(QString()),
                                         .rightBottom = role.personRoleOriginalPriceStr(),
                                         .onTap = [vip, i] {
                                             if (vip && !vip->isClosed()) {
                                                 vip->add(VipGetItemSelect{i});
                                             }
                                         }},
                                        m_content);
                item->setObjectName(QStringLiteral("vipPlan%1").arg(i));
                column->addWidget(item);
            }
        } else if (step == 1) {
            column->addWidget(vipRow(m_content, {new ui::SettingBanner(QStringLiteral("支付方式"))}, Qt::AlignLeft));
            const std::pair<PayChannel, QString> channels[] = {{PayChannel::weChatPay, QStringLiteral("微信支付")},
                                                               {PayChannel::aliPay, QStringLiteral("支付宝")}};
            for (const auto &[channel, label] : channels) {
                auto *item = new VipRow({.leftTop = label, .chevron = true, .onTap = [vip, channel] {
                                             if (vip && !vip->isClosed()) {
                                                 vip->add(VipPayChanelSelect{channel});
                                             }
                                         }},
                                        m_content);
                item->setObjectName(channel == PayChannel::aliPay ? QStringLiteral("vipChannelAlipay") : QStringLiteral("vipChannelWechat"));
                column->addWidget(item);
            }
        } else {
            column->addWidget(new BottomQrCode(state, [vip] {
                if (vip && !vip->isClosed() && vip->state().itemSelecting() && vip->state().payType) {
                    vip->add(VipPayToCreateOrder{});
                }
            }, m_content));
            const std::function<void(const QUrl &)> openUrl = m_inputs.openUrl;
            auto *prefix = new VipLine(QStringLiteral("支付即表明同意"), AppColors::textSecondary, 12, nullptr);
            QFont small = prefix->font();
            small.setPixelSize(12);
            prefix->setFixedWidth(QFontMetrics(small).horizontalAdvance(QStringLiteral("支付即表明同意")) + 32);
            auto *link = new VipTextAction(QStringLiteral("《星澜公民服务协议》"), AppColors::accent, [openUrl] {
                const QUrl url = agreementUrl();
                if (openUrl) {
                    openUrl(url);
                } else {
                    QDesktopServices::openUrl(url);
                }
            }, nullptr);
            link->setObjectName(QStringLiteral("vipAgreement"));
            column->addWidget(vipRow(m_content, {prefix, link}, Qt::AlignLeft));
        }
        auto *back = new VipTextAction(QStringLiteral("上一步"), AppColors::textSecondary, [vip] {
            if (vip && !vip->isClosed()) {
                vip->add(VipBackToPreviousStep{});
            }
        }, nullptr);
        back->setObjectName(QStringLiteral("vipBack"));
        back->setVisible(step != 0);
        column->addWidget(vipRow(m_content, {back, closeButton(QStringLiteral("取消"))}, Qt::AlignRight));
    }
    m_layout->addWidget(m_content);
    const int height = m_content->sizeHint().height();
    setFixedHeight(height);
    m_content->show();
}

VipDialogPresenter::VipDialogPresenter(VipBloc::Parts parts, ImageSource &images, UserSource &users)
    : m_parts(std::move(parts))
    , m_images(images)
    , m_users(users)
{
}

QCoro::Task<> VipDialogPresenter::showVipDialog(QWidget *context, MainBlocsProvider *tree)
{
    QPointer<UserBloc> user;
    if (UserHolder *holder = UserHolder::of(tree)) {
        user = &holder->bloc();
    }
    const VipBloc::Parts parts = m_parts;
    ui::BasicDialogOptions options;
    options.width = VipDialogView::kWidth;
    auto shown = ui::showBasicDialog(
        context,
        [parts, user, images = &m_images, users = &m_users](ui::DialogRoute &route) -> QWidget * {
            QPointer<ui::DialogRoute> open(&route);
            auto *holderParent = new QObject(&route);
            auto *vip = new VipBloc(parts, holderParent);
            QObject::connect(&route, &ui::DialogRoute::closed, vip, [vip] { vip->closeHolder(); });
            auto *content = new VipDialogView({.vip = vip, .user = user, .close = [open] {
                                                   if (open) {
                                                       open->pop();
                                                   }
                                               }, .images = *images, .users = *users},
                                              nullptr);
            vip->add(VipInitial{});
            return content;
        },
        options);
    co_await std::move(shown);
}

} // namespace zeph
