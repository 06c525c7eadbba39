#include "ui/pages/user_onboard/select_model.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "ui/inputs/single_line_input.h"
#include "ui/inputs/text_editing_controller.h"
#include "ui/pages/user_onboard/onboard_parts.h"
#include "ui/pages/user_onboard/player_type_item_login.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zeph {

namespace {

using zeph::onboard_parts::kDimText;
using zeph::onboard_parts::label;
using zeph::onboard_parts::column;
using zeph::onboard_parts::bottomRow;
using zeph::onboard_parts::textLink;
using zeph::onboard_parts::setAvailable;

} // namespace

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
    setAvailable(m_submit, !state.name.trimmed().isEmpty() && state.createStatus != CreateStatus::creating,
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

} // namespace zeph
