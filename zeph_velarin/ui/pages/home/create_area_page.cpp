#include "ui/pages/home/create_area_page.h"

#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "ui/pages/area/area_setting/area_base_info_mixin.h"
#include "ui/pages/home/selected_player_type_page.h"
#include "ui/pages/home/upload_create_area_info.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zeph {

CreateAreaPage::CreateAreaPage(CreateAreaScope scope, std::function<void()> onBack, QWidget *parent,
                               CreateAreaBloc::Dependencies dependencies)
    : QWidget(parent)
    , m_scope(std::move(scope))
    , m_onBack(std::move(onBack))
    , m_bloc(std::make_unique<CreateAreaBloc>(m_scope.session, nullptr, std::move(dependencies)))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_title = new QLabel;
    QFont font = m_title->font();
    font.setPixelSize(18);
    font.setBold(true);
    m_title->setFont(font);
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, m_scope.look.text());
    m_title->setPalette(palette);
    layout->addWidget(m_title);
    layout->addSpacing(20);
    m_body = new QWidget;
    (new QVBoxLayout(m_body))->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_body);
    layout->addStretch();

    connect(m_bloc.get(), &CreateAreaBloc::stateChanged, this, [this] { render(); });
    m_bloc->add(CreateAreaInitMyCreateArea{});
    render();
}

CreateAreaPage::~CreateAreaPage()
{
    // The views read the holder until they go: children first, then the holder.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    m_bloc->close();
}

UploadCreateAreaInfo *CreateAreaPage::form() const
{
    return m_form.data();
}

QString CreateAreaPage::title() const
{
    return m_title->text();
}

void CreateAreaPage::render()
{
    const CreateAreaState &state = m_bloc->state();
    const bool choosing = state.modelId.isEmpty();
    m_title->setText(choosing ? QStringLiteral("选择频道列表模板") : QStringLiteral("创建域"));
    // A step is left from inside it (a card, "上一步"): it goes once the press is done.
    const auto drop = [](QWidget *step) {
        if (step != nullptr) {
            step->hide();
            step->deleteLater();
        }
    };
    if (choosing && m_form) {
        drop(m_form);
        m_form = nullptr;
    }
    if (!choosing && m_templates) {
        drop(m_templates);
        m_templates = nullptr;
    }
    if (choosing && (!m_templates || m_shownModels != state.modelList)) {
        drop(m_templates);
        m_shownModels = state.modelList;
        QPointer<CreateAreaBloc> bloc(m_bloc.get());
        m_templates = new SelectedPlayerTypePage(
            state.modelList, [bloc](const QString &id) { if (bloc) { bloc->add(CreateAreaChangeModelId{id}); } },
            m_onBack, m_scope.look);
        m_body->layout()->addWidget(m_templates);
    } else if (!choosing && !m_form) {
        m_form = new UploadCreateAreaInfo(*m_bloc, [this] { QCoro::connect(chooseAvatar(), this, [] {}); }, m_scope.images, m_scope.look);
        m_body->layout()->addWidget(m_form);
    }

    const CreateStatus status = state.createStatus;
    if (status == CreateStatus::succeeded && m_lastStatus != CreateStatus::succeeded) {
        m_lastStatus = status;
        QPointer<MyAreasBloc> myAreas = m_scope.myAreas;
        const std::optional<QString> created = state.succeedId;
        if (myAreas) {
            myAreas->add(MyAreasFetchAreaList{});
        }
        // Closing the dialog deletes this page: nothing of it is read afterwards.
        const std::function<void()> close = m_scope.close;
        if (close) {
            close();
        }
        if (myAreas && created) {
            myAreas->add(MyAreasEnterAndJoinArea{*created});
        }
        return;
    }
    m_lastStatus = status;
}

QCoro::Task<> CreateAreaPage::chooseAvatar()
{
    QPointer<CreateAreaPage> self(this);
    const bool animated = m_scope.animatedAvatars && m_scope.animatedAvatars();
    auto choosing = AreaBaseInfoMixin::showUpdateAvatar(this, animated);
    const std::optional<ImageCropperConfig> crop = co_await std::move(choosing);
    if (!self || !crop || !self->m_form) {
        co_return;
    }
    self->m_bloc->add(CreateAreaAvatar{*crop});
}

} // namespace zeph
