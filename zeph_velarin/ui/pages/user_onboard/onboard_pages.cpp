#include "ui/pages/user_onboard/onboard_pages.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "env_service/env_service.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/login/login2_bloc.h"
#include "service/account/auth_data_provider.h"
#include "ui/buttons/button.h"
#include "ui/inputs/single_line_input.h"
#include "ui/inputs/text_editing_controller.h"
#include "ui/pages/login/login_layout.h"
#include "ui/pages/login/login_background.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zeph {

namespace {

const QColor kText = QColor::fromRgba(app_theme::AppColors::textBright);
const QColor kDimText = QColor::fromRgba(app_theme::AppColors::onboardDim);

QLabel *label(const QString &text, int pointSize, const QColor &color = kText, QWidget *parent = nullptr)
{
    auto *l = new QLabel(text, parent);
    QFont font = l->font();
    font.setPointSize(pointSize);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, color);
    l->setPalette(palette);
    return l;
}

QVBoxLayout *column(QWidget *widget, int margin = 0)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margin * 4, margin, margin * 4, margin / 2);
    layout->setSpacing(0);
    return layout;
}

void drawChevron(QPainter &painter, const QRectF &box, bool left, const QColor &color)
{
    QPen pen(color, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const QPointF c = box.center();
    const qreal d = box.height() / 4;
    if (left) {
        painter.drawPolyline(QPolygonF({{c.x() + d / 2, c.y() - d}, {c.x() - d / 2, c.y()}, {c.x() + d / 2, c.y() + d}}));
    } else {
        painter.drawPolyline(QPolygonF({{c.x() - d / 2, c.y() - d}, {c.x() + d / 2, c.y()}, {c.x() - d / 2, c.y() + d}}));
    }
}

/// The bottom row of a page: the back control at the left, an optional widget at the right.
QWidget *bottomRow(std::function<void()> onBack, QWidget *right)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new BackAndIcon(std::move(onBack)));
    layout->addStretch();
    if (right != nullptr) {
        layout->addWidget(right);
    }
    return row;
}

ui::Button *textLink(const QString &text, std::function<void()> action)
{
    auto *button = new ui::Button({.text = text, .height = 30, .action = std::move(action),
                                   .type = ui::ButtonType::colorNormalDefaultSquareButton});
    button->setObjectName(text);
    return button;
}

/// A toolkit button without an action shows itself unavailable.
void setAvailable(ui::Button *button, bool available, std::function<void()> action)
{
    if (button->isEnabled() == available && bool(button->props().action) == available) {
        return;
    }
    ui::ButtonProps props = button->props();
    props.action = available ? std::move(action) : std::function<void()>();
    button->setProps(props);
    button->setEnabled(available);
}

/// The avatar of the profile page. Choosing a picture needs the crop dialog, which is not there
/// yet: a click says so instead of doing nothing.
class AvatarUploadBox final : public ui::InteractiveView {
public:
    AvatarUploadBox()
    {
        setObjectName(QStringLiteral("avatar"));
        setFixedSize(70, 70);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void tapped(const QPoint &) override { ToastService::info(QStringLiteral("上传头像暂未开放")); }
};

} // namespace

// ---- small parts ----

BackAndIcon::BackAndIcon(std::function<void()> onTap, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("上一步"));
    setFixedSize(72, 30);
    setCursor(Qt::PointingHandCursor);
}

void BackAndIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = isPressed() ? kDimText : (isHovering() ? kText : QColor::fromRgba(app_theme::AppColors::onboardText));
    drawChevron(painter, QRectF(0, 7, 16, 16), true, color);
    painter.setPen(color);
    painter.drawText(QRectF(18, 0, width() - 18, height()), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("上一步"));
}

void BackAndIcon::tapped(const QPoint &)
{
    if (m_onTap) {
        const std::function<void()> onTap = m_onTap; // going back may delete this button
        onTap();
    }
}

PlayerTypeItemLogin::PlayerTypeItemLogin(QString name, QString description, QString id, std::function<void()> onTap, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_name(std::move(name))
    , m_description(std::move(description))
    , m_id(std::move(id))
    , m_onTap(std::move(onTap))
{
    setObjectName(m_name);
    setFixedSize(310, 72);
    setCursor(Qt::PointingHandCursor);
}

QColor PlayerTypeItemLogin::backgroundColor() const
{
    return isHovering() && !isPressed() ? QColor::fromRgba(app_theme::AppColors::rule) : QColor::fromRgba(app_theme::AppColors::panel);
}

void PlayerTypeItemLogin::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(box, backgroundColor());
    QFont title = font();
    title.setPointSize(18);
    painter.setFont(title);
    painter.setPen(kText);
    painter.drawText(QRectF(16, 8, width() - 56, 32), Qt::AlignVCenter | Qt::AlignLeft, m_name);
    QFont small = font();
    small.setPointSize(10);
    painter.setFont(small);
    painter.setPen(kDimText);
    painter.drawText(QRectF(16, 40, width() - 56, 22), Qt::AlignVCenter | Qt::AlignLeft, m_description);
    drawChevron(painter, QRectF(width() - 36, 26, 20, 20), false, kText);
}

void PlayerTypeItemLogin::tapped(const QPoint &)
{
    if (m_onTap) {
        const std::function<void()> onTap = m_onTap; // choosing may delete this item
        onTap();
    }
}

// ---- the profile page ----

EditAvatarAndName::EditAvatarAndName(const OnboardScope &scope, AvatarAndNameUpdateCubit &profile, std::function<void()> next,
                                     QWidget *parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_profile(profile)
    , m_next(std::move(next))
    , m_name(std::make_unique<ui::TextEditingController>(profile.state().name))
    , m_code(std::make_unique<ui::TextEditingController>())
{
    // The login layout places the page; its own margins would squeeze it against the window's top.
    auto *layout = column(this);
    auto *avatarRow = new QHBoxLayout;
    auto *avatarBox = new AvatarUploadBox;
    m_avatar = new QLabel(avatarBox);
    m_avatar->setGeometry(avatarBox->rect());
    m_avatar->setAlignment(Qt::AlignCenter);
    m_avatar->setStyleSheet(QStringLiteral("background:%1;border-radius:35px;color:%2;").arg(app_theme::cssColour(app_theme::AppColors::avatarBack), app_theme::cssColour(app_theme::AppColors::onboardDim)));
    avatarRow->addWidget(avatarBox);
    auto *avatarTexts = new QVBoxLayout;
    avatarTexts->addWidget(label(QStringLiteral("上传头像"), 12));
    avatarTexts->addWidget(label(QStringLiteral("图片最小为128*128"), 9, kDimText));
    avatarTexts->addWidget(label(QStringLiteral("建议尺寸512*512"), 9, kDimText));
    avatarRow->addSpacing(14);
    avatarRow->addLayout(avatarTexts);
    avatarRow->addStretch();
    layout->addLayout(avatarRow);
    layout->addSpacing(10);

    const auto submitIfSavable = [this](const QString &) {
        if (m_profile.state().canSave()) {
            submit();
        }
    };
    layout->addWidget(label(QStringLiteral("用户名"), 11));
    layout->addSpacing(8);
    layout->addWidget(new ui::SingleLineInput({.hintText = QStringLiteral("请输入用户名"), .controller = m_name.get(),
                                               .onChanged = [this](const QString &text) { m_profile.onAvatarAndNameUpdateChangeName(text); },
                                               .maxLength = AvatarAndNameUpdateCubit::kNameLimit, .onSubmitted = submitIfSavable}));
    layout->addSpacing(8);
    layout->addWidget(label(QStringLiteral("邀请码（选填）"), 11));
    layout->addSpacing(8);
    layout->addWidget(new ui::SingleLineInput({.hintText = QStringLiteral("请输入邀请码"), .controller = m_code.get(), .maxLength = 6,
                                               .onSubmitted = submitIfSavable,
                                               .characterLimitation = ui::InputCharacterLimitation::alphanumericsOnly}));
    layout->addSpacing(10);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    m_create = new ui::Button({.text = QStringLiteral("创建"), .height = 38, .width = 76, .action = [this] { submit(); },
                               .type = ui::ButtonType::colorPrimaryCircleButton});
    m_create->setObjectName(QStringLiteral("创建"));
    buttonRow->addWidget(m_create);
    layout->addLayout(buttonRow);
    layout->addStretch();

    const auto render = [this] {
        const AvatarAndNameUpdateInitial &state = m_profile.state();
        setAvailable(m_create, state.canSave(), [this] { submit(); });
        // The picture itself loads once the avatar cache serves it; until then the mark shows.
        m_avatar->setText(state.avatarPath.isEmpty() ? QStringLiteral("头像") : QStringLiteral("✓"));
        if (m_name->text().isEmpty() && !state.name.isEmpty()) {
            m_name->setText(state.name);
        }
    };
    render();
    connect(&m_profile, &AvatarAndNameUpdateCubit::stateChanged, this, render);
}

EditAvatarAndName::~EditAvatarAndName() = default;

void EditAvatarAndName::submit()
{
    if (m_submitting || !m_profile.state().canSave()) {
        return;
    }
    QCoro::connect(runSubmit(), this, [] {});
}

QCoro::Task<> EditAvatarAndName::runSubmit()
{
    m_submitting = true;
    QPointer<EditAvatarAndName> self(this);
    auto saving = m_profile.onNameSubmit();
    const bool accepted = co_await std::move(saving);
    if (!self) {
        co_return;
    }
    m_submitting = false;
    if (!accepted || !isVisible()) {
        co_return;
    }
    m_scope.session.add(LoginChangedUsername{m_profile.state().name});
    const QString code = m_code->text();
    if (!code.trimmed().isEmpty()) {
        QCoro::connect(onDelayedInvitationCodeSubmit(code, m_scope.auth.uid(), m_scope.auth.signature()), &m_scope.session, [] {});
    }
    if (m_next) {
        m_next();
    }
}

// ---- create or join ----

CreateOrAddAreaPageLogin::CreateOrAddAreaPageLogin(std::function<void()> onCreate, std::function<void()> onJoin,
                                                   std::function<void()> onBack, std::function<void()> onSkip, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = column(this, 20);
    layout->addWidget(label(QStringLiteral("创建或加入域"), 16));
    layout->addSpacing(20);
    layout->addWidget(new PlayerTypeItemLogin(QStringLiteral("创建域"), QStringLiteral("自己创建一个域并邀请玩伴加入"), QStringLiteral("create"), std::move(onCreate)));
    layout->addSpacing(10);
    layout->addWidget(new PlayerTypeItemLogin(QStringLiteral("加入域"), QStringLiteral("已经有玩伴在使用，加入TA创建的域"), QStringLiteral("join"), std::move(onJoin)));
    layout->addStretch();
    layout->addWidget(bottomRow(std::move(onBack), textLink(QStringLiteral("跳过"), std::move(onSkip))));
}

// ---- create from a template ----

SelectModel::SelectModel(const OnboardScope &scope, std::function<void()> onBack, QWidget *parent)
    : QWidget(parent)
    , m_bloc(std::make_unique<CreateAreaBloc>(scope.auth))
    , m_onBack(std::move(onBack))
{
    auto *layout = column(this, 20);
    m_stack = new QStackedWidget;
    layout->addWidget(m_stack);

    m_templates = new QWidget;
    m_stack->addWidget(m_templates);

    m_editor = new QWidget;
    auto *editor = column(m_editor);
    editor->addWidget(label(QStringLiteral("创建域"), 16));
    editor->addSpacing(16);
    auto *pictureRow = new QHBoxLayout;
    auto *picture = new QLabel(QStringLiteral("域"));
    picture->setFixedSize(94, 94);
    picture->setAlignment(Qt::AlignCenter);
    picture->setStyleSheet(QStringLiteral("background:%1;border-radius:12px;color:%2;").arg(app_theme::cssColour(app_theme::AppColors::avatarBack), app_theme::cssColour(app_theme::AppColors::onboardDim)));
    pictureRow->addWidget(picture);
    auto *pictureTexts = new QVBoxLayout;
    pictureTexts->addWidget(label(QStringLiteral("上传域图片"), 12));
    pictureTexts->addWidget(label(QStringLiteral("域图片最小为128*128"), 9, kDimText));
    pictureTexts->addWidget(label(QStringLiteral("建议尺寸512*512"), 9, kDimText));
    pictureRow->addSpacing(14);
    pictureRow->addLayout(pictureTexts);
    pictureRow->addStretch();
    editor->addLayout(pictureRow);
    editor->addSpacing(14);
    editor->addWidget(label(QStringLiteral("服务器名称"), 11));
    editor->addSpacing(8);
    auto *nameController = new ui::TextEditingController(QString(), m_editor);
    editor->addWidget(new ui::SingleLineInput({.hintText = QStringLiteral("请输入域名"), .controller = nameController,
                                               .onChanged = [this](const QString &text) { m_bloc->add(CreateAreaNameChanged{text}); },
                                               .maxLength = 20}));
    editor->addStretch();
    m_submit = textLink(QStringLiteral("创建"), [this] { m_bloc->add(CreateAreaSubmitCreateArea{}); });
    editor->addWidget(bottomRow([this] { m_bloc->add(CreateAreaChangeModelId{QString()}); }, m_submit));
    m_stack->addWidget(m_editor);

    connect(m_bloc.get(), &CreateAreaBloc::stateChanged, this, [this] { rebuild(); });
    // The main window opens once, on the change to a successful creation.
    std::shared_ptr<CreateStatus> last = std::make_shared<CreateStatus>(m_bloc->state().createStatus);
    connect(m_bloc.get(), &CreateAreaBloc::stateChanged, this, [this, last, &scope] {
        const CreateStatus now = m_bloc->state().createStatus;
        if (now == CreateStatus::succeeded && *last != CreateStatus::succeeded && scope.toMain) {
            scope.toMain();
        }
        *last = now;
    });
    m_bloc->add(CreateAreaInitMyCreateArea{});
    rebuild();
}

bool SelectModel::showsTemplates() const
{
    return m_stack->currentWidget() == m_templates;
}

void SelectModel::rebuild()
{
    const CreateAreaState &state = m_bloc->state();
    setAvailable(m_submit, !state.name.trimmed().isEmpty() && state.createStatus != CreateStatus::loading,
                 [this] { m_bloc->add(CreateAreaSubmitCreateArea{}); });
    m_stack->setCurrentWidget(state.modelId.isEmpty() ? m_templates : m_editor);
    // The template list is rebuilt when its items change.
    const QList<PlayerTypeItemLogin *> items = m_templates->findChildren<PlayerTypeItemLogin *>();
    bool same = items.size() == state.modelList.size();
    for (qsizetype i = 0; same && i < items.size(); ++i) {
        same = items[i]->id() == state.modelList[i].id;
    }
    if (same && m_templates->layout() != nullptr) {
        return;
    }
    delete m_templates->layout();
    qDeleteAll(m_templates->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    auto *list = column(m_templates);
    list->addWidget(label(QStringLiteral("选择域模版"), 16));
    list->addSpacing(16);
    for (const ModelType &model : state.modelList) {
        list->addWidget(new PlayerTypeItemLogin(model.name, model.desc, model.id, [this, id = model.id] { m_bloc->add(CreateAreaChangeModelId{id}); }));
        list->addSpacing(6);
    }
    list->addStretch();
    list->addWidget(bottomRow(m_onBack, nullptr));
}

// ---- find by id ----

SearchAreaPage::SearchAreaPage(const OnboardScope &scope, MyAreasCodeBloc &codes, std::function<void()> onBack, QWidget *parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_codes(codes)
    , m_search(std::make_unique<ui::TextEditingController>())
{
    auto *layout = column(this, 20);
    layout->addWidget(new ui::SingleLineInput({.hintText = QStringLiteral("请输入域ID"), .controller = m_search.get(),
                                               .onChanged = [this](const QString &text) { m_codes.add(MyAreaCodeFindById{text.trimmed()}); },
                                               .maxLength = 9, .characterLimitation = ui::InputCharacterLimitation::digitsOnly}));
    layout->addSpacing(16);
    m_empty = label(QStringLiteral("未找到匹配结果"), 11, kDimText);
    m_empty->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_empty);
    m_found = new QWidget;
    m_found->setObjectName(QStringLiteral("foundArea"));
    m_found->setFixedSize(314, 44);
    m_found->setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(m_found);
    row->setContentsMargins(6, 0, 6, 0);
    m_foundName = label(QString(), 12);
    row->addWidget(m_foundName);
    row->addStretch();
    auto *joinButton = new ui::Button({.text = QStringLiteral("加入"), .height = 28, .action = [this] { QCoro::connect(join(), this, [] {}); }});
    joinButton->setObjectName(QStringLiteral("加入"));
    row->addWidget(joinButton);
    layout->addWidget(m_found);
    layout->addStretch();
    layout->addWidget(bottomRow(std::move(onBack), textLink(QStringLiteral("进入主界面"), [this] {
                                    if (m_scope.toMain) {
                                        m_scope.toMain();
                                    }
                                })));
    connect(&m_codes, &MyAreasCodeBloc::stateChanged, this, [this] { refresh(); });
    refresh();
}

void SearchAreaPage::refresh()
{
    const MyAreasCodeState &state = m_codes.state();
    m_empty->setVisible(state.isCodeSearching && !state.areaFindItem && !state.areaSearchCode.isEmpty());
    m_found->setVisible(state.areaFindItem.has_value());
    if (state.areaFindItem) {
        m_foundName->setText(state.areaFindItem->name);
    }
}

QCoro::Task<> SearchAreaPage::join()
{
    const std::optional<AreaVisitedItem> item = m_codes.state().areaFindItem;
    if (!item) {
        co_return;
    }
    QPointer<SearchAreaPage> self(this);
    auto joining = m_codes.onMyAreasCodeJoinArea(item->id);
    const bool joined = co_await std::move(joining);
    if (self && joined && m_found->isVisible() && m_scope.toMain) {
        m_scope.toMain();
    }
}

// ---- the page sequence ----

UserInfoView::UserInfoView(OnboardScope scope, QWidget *parent)
    : QWidget(parent)
    , m_scope(std::move(scope))
{
    const Login2State &session = m_scope.session.state();
    AvatarAndNameUpdateInitial initial;
    initial.name = session.forBindingView && session.username.isEmpty() ? session.wxNickName : session.username;
    initial.wxAvatar = session.wxAvatar;
    initial.wxNickName = session.wxNickName;
    initial.forBindingView = session.forBindingView;
    m_profile = std::make_unique<AvatarAndNameUpdateCubit>(m_scope.auth, initial);
    QCoro::connect(m_profile->onAvatarAndNameUpdate(), this, [] {});
    m_codes = std::make_unique<MyAreasCodeBloc>(m_scope.auth);

    auto *layout = column(this);
    m_pages = new QStackedWidget;
    layout->addWidget(m_pages);
    const auto areaStep = m_scope.areaStep ? m_scope.areaStep : [] { return env_service::EnvService::enableOnboardAreaStep(); };
    m_edit = new EditAvatarAndName(m_scope, *m_profile, [this, areaStep] {
        if (areaStep()) {
            goPage(crateOrJoin);
        } else if (m_scope.toMain) {
            m_scope.toMain();
        }
    });
    m_pages->addWidget(new LoginLayout(m_edit, new QWidget));
    m_pages->addWidget(new CreateOrAddAreaPageLogin([this] { goPage(create); }, [this] { goPage(join); }, [this] { goPage(info); },
                                                    [this] {
                                                        if (m_scope.toMain) {
                                                            m_scope.toMain();
                                                        }
                                                    }));
    m_select = new SelectModel(m_scope, [this] { goPage(crateOrJoin); });
    m_pages->addWidget(m_select);
    m_search = new SearchAreaPage(m_scope, *m_codes, [this] { goPage(crateOrJoin); });
    m_pages->addWidget(m_search);
    goPage(info);
}

UserInfoView::~UserInfoView()
{
    // The pages read the holders: they go first.
    delete m_pages;
}

void UserInfoView::goPage(Page page)
{
    m_pages->setCurrentIndex(page);
}

int UserInfoView::currentPage() const
{
    return m_pages->currentIndex();
}

OnboardPages::OnboardPages(OnboardScope scope, QWidget *parent)
    : QWidget(parent)
    , m_view(new UserInfoView(std::move(scope)))
{
    auto *layout = column(this);
    layout->addWidget(new LoginBackground(m_view, nullptr, true));
}

} // namespace zeph
