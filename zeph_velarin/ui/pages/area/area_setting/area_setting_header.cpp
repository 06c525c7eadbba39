#include "ui/pages/area/area_setting/area_setting_header.h"

#include "uikit/settings/text_title.h"

#include <QVBoxLayout>

namespace zeph {

AreaSettingHeader::AreaSettingHeader(SelectedMenu selected, QWidget *parent)
    : QWidget(parent)
    , m_selected(selected)
    , m_title(new ui::TextTitle(titleOf(selected), iconOf(selected)))
{
    setObjectName(QStringLiteral("areaSettingHeader"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 0, 48, 0);
    layout->addWidget(m_title);
}

} // namespace zeph
