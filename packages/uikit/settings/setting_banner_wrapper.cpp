#include "uikit/settings/setting_banner_wrapper.h"

#include "uikit/settings/text_title.h"

#include <QVBoxLayout>

namespace ui {

SettingBannerWrapper::SettingBannerWrapper(const Title &title, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new TextTitle(title.title, title.icon, title.keepIconColors);
    layout->addWidget(m_title);
}

void SettingBannerWrapper::setTitle(const Title &title)
{
    if (title.title != m_title->title() || title.icon != m_title->icon()
        || title.keepIconColors != m_title->keepIconColors()) {
        m_title->set(title.title, title.icon, title.keepIconColors);
    }
}

} // namespace ui
