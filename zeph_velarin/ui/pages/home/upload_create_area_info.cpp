#include "ui/pages/home/upload_create_area_info.h"

#include "logic/bloc/create_area/create_area_bloc.h"
#include "uikit/buttons/button.h"
#include "uikit/inputs/text_editing_controller.h"
#include "ui/pages/home/item_change_name_and_avatar.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zeph {

namespace {

/// The voice banner over the form.
class CreateAreaBanner final : public QWidget {
public:
    explicit CreateAreaBanner(CreateAreaLook look)
        : m_look(look)
    {
        setFixedHeight(48);
        setAccessibleName(kLine);
    }

    static inline const QString kLine = QStringLiteral("创建你的域，享受高质量、低延迟的游戏语音");

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(box, m_look.card(false, false));
        ui::IconPainter::paint(painter, QRectF(14, 12, 24, 24), QStringLiteral("assets/vectors/area/create_area_voice.svg"),
                               ui::BoxFit::contain, std::nullopt);
        QFont font = this->font();
        font.setPixelSize(13);
        painter.setFont(font);
        painter.setPen(m_look.text());
        painter.drawText(QRectF(48, 0, width() - 56, height()), Qt::AlignVCenter | Qt::AlignLeft, kLine);
    }

private:
    CreateAreaLook m_look;
};

void setAvailable(ui::Button *button, bool available, const std::function<void()> &action)
{
    if (button->isEnabled() == available && bool(button->props().action) == available) {
        return;
    }
    ui::ButtonProps props = button->props();
    props.action = available ? action : std::function<void()>();
    button->setProps(props);
    button->setEnabled(available);
}

} // namespace

UploadCreateAreaInfo::UploadCreateAreaInfo(CreateAreaBloc &bloc, std::function<void()> onAvatar, ImageSource &images, CreateAreaLook look,
                                           QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_onAvatar(std::move(onAvatar))
    , m_look(look)
    , m_images(images)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new CreateAreaBanner(m_look));
    layout->addSpacing(20);
    m_editorSlot = new QWidget;
    (new QVBoxLayout(m_editorSlot))->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editorSlot);
    layout->addSpacing(24);
    auto *buttons = new QHBoxLayout;
    m_back = new ui::Button({.text = QStringLiteral("上一步"), .height = 36, .action = [this] {
                                 if (m_bloc) {
                                     m_bloc->add(CreateAreaChangeModelId{QString()});
                                 }
                             },
                             .type = ui::ButtonType::colorNormalDefaultSquareButton});
    m_back->setObjectName(QStringLiteral("上一步"));
    m_create = new ui::Button({.text = QStringLiteral("创建"), .height = 36, .action = {}});
    m_create->setObjectName(QStringLiteral("创建"));
    buttons->addWidget(m_back, 1);
    buttons->addSpacing(12);
    buttons->addWidget(m_create, 1);
    layout->addLayout(buttons);

    rebuildEditor();
    QString shownPath = bloc.state().localPath;
    connect(&bloc, &CreateAreaBloc::stateChanged, this, [this, shownPath]() mutable {
        if (!m_bloc) {
            return;
        }
        // The editor is built again only for a new preview; typing keeps it.
        if (m_bloc->state().localPath != shownPath) {
            shownPath = m_bloc->state().localPath;
            rebuildEditor();
        }
        // The proposed name may arrive after the editor was built.
        if (m_editor->nameController()->text() != m_bloc->state().areaName) {
            m_editor->nameController()->setText(m_bloc->state().areaName);
        }
        render();
    });
    render();
}

void UploadCreateAreaInfo::rebuildEditor()
{
    if (!m_bloc) {
        return;
    }
    delete m_editor;
    const CreateAreaState &state = m_bloc->state();
    QPointer<CreateAreaBloc> bloc = m_bloc;
    m_editor = new ItemChangeNameAndAvatar({.localPath = state.localPath,
                                            .initialName = state.areaName,
                                            .onAvatar = m_onAvatar,
                                            .onNameChanged = [bloc](const QString &text) {
                                                if (bloc) {
                                                    bloc->add(CreateAreaNameChanged{text});
                                                }
                                            },
                                            .onNameSubmitted = [bloc](const QString &text) {
                                                if (bloc && CreateAreaState::canSaveName(text)) {
                                                    bloc->add(CreateAreaSubmitCreateArea{});
                                                }
                                            },
                                            .look = m_look},
                                           m_images);
    m_editorSlot->layout()->addWidget(m_editor);
}

void UploadCreateAreaInfo::render()
{
    if (!m_bloc) {
        return;
    }
    QPointer<CreateAreaBloc> bloc = m_bloc;
    setAvailable(m_create, m_bloc->state().canSave(), [bloc] {
        if (bloc) {
            bloc->add(CreateAreaSubmitCreateArea{});
        }
    });
}

} // namespace zeph
