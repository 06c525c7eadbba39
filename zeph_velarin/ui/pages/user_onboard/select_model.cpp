#include "ui/pages/user_onboard/select_model.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "uikit/inputs/single_line_input.h"
#include "ui/pages/area/area_setting/area_base_info_mixin.h"
#include "ui/pages/home/item_change_name_and_avatar.h"
#include "uikit/inputs/text_editing_controller.h"
#include "ui/pages/user_onboard/onboard_parts.h"
#include "ui/pages/user_onboard/player_type_item_login.h"
#include "ui/widgets/user/image_source.h"

#include <QHBoxLayout>
#include <QPointer>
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
    , m_bloc(std::make_unique<CreateAreaBloc>(*scope.sessionContext))
    , m_onBack(std::move(onBack))
    , m_images(scope.images != nullptr ? *scope.images : ImageSource::none())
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
    m_editorSlot = new QWidget;
    (new QVBoxLayout(m_editorSlot))->setContentsMargins(0, 0, 0, 0);
    editor->addWidget(m_editorSlot);
    editor->addStretch();
    m_submit = textLink(QStringLiteral("创建"), [this] { m_bloc->add(CreateAreaSubmitCreateArea{}); });
    editor->addWidget(bottomRow([this] { m_bloc->add(CreateAreaChangeModelId{QString()}); }, m_submit));
    m_stack->addWidget(m_editor);

    rebuildEditor();
    connect(m_bloc.get(), &CreateAreaBloc::stateChanged, this, [this] {
        // The editor is built again only for a new picture; typing keeps it.
        if (m_editorPicture != m_bloc->state().localPath) {
            rebuildEditor();
        }
        // The proposed name may arrive after the editor was built.
        if (m_nameEditor->nameController()->text() != m_bloc->state().areaName) {
            m_nameEditor->nameController()->setText(m_bloc->state().areaName);
        }
        rebuild();
    });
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

SelectModel::~SelectModel()
{
    // The views read the holder until they go.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    m_bloc->close();
}

void SelectModel::rebuildEditor()
{
    delete m_nameEditor;
    const CreateAreaState &state = m_bloc->state();
    m_editorPicture = state.localPath;
    m_nameEditor = new ItemChangeNameAndAvatar(
        {.localPath = state.localPath,
         .initialName = state.areaName,
         .onAvatar = [this] { QCoro::connect(chooseAvatar(), this, [] {}); },
         .onNameChanged = [this](const QString &text) { m_bloc->add(CreateAreaNameChanged{text}); },
         .onNameSubmitted = [this](const QString &text) {
             if (CreateAreaState::canSaveName(text)) {
                 m_bloc->add(CreateAreaSubmitCreateArea{});
             }
         }},
        m_images);
    m_editorSlot->layout()->addWidget(m_nameEditor);
}

QCoro::Task<> SelectModel::chooseAvatar()
{
    QPointer<SelectModel> self(this);
    // The first-run pages come before membership: only still pictures.
    auto choosing = AreaBaseInfoMixin::showUpdateAvatar(this, false);
    const std::optional<ImageCropperConfig> crop = co_await std::move(choosing);
    if (!self || !crop || showsTemplates()) {
        co_return;
    }
    m_bloc->add(CreateAreaAvatar{*crop});
}

bool SelectModel::showsTemplates() const
{
    return m_stack->currentWidget() == m_templates;
}

void SelectModel::rebuild()
{
    const CreateAreaState &state = m_bloc->state();
    setAvailable(m_submit, state.canSave() && state.createStatus != CreateStatus::creating,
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
