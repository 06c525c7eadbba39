#include "ui/pages/home/selected_player_type_page.h"

#include "uikit/buttons/button.h"
#include "ui/pages/home/player_type_item.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zeph {

SelectedPlayerTypePage::SelectedPlayerTypePage(const QList<ModelType> &models, std::function<void(const QString &id)> onChoose,
                                               std::function<void()> onBack, CreateAreaLook look, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    for (const ModelType &model : models) {
        layout->addWidget(new PlayerTypeItem({.name = model.name,
                                              .description = model.desc,
                                              .id = model.id,
                                              .onTap = [onChoose, id = model.id] {
                                                  if (onChoose) {
                                                      onChoose(id);
                                                  }
                                              },
                                              .height = 72,
                                              .look = look}));
    }
    layout->addSpacing(6);
    auto *row = new QHBoxLayout;
    auto *back = new ui::Button({.text = QStringLiteral("返回"), .height = 32, .width = 88, .action = [onBack] {
                                     if (onBack) {
                                         onBack();
                                     }
                                 },
                                 .type = ui::ButtonType::colorNormalDefaultSquareButton});
    back->setObjectName(QStringLiteral("返回"));
    row->addWidget(back);
    row->addStretch();
    layout->addLayout(row);
}

} // namespace zeph
