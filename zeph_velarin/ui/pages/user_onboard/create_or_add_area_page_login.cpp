#include "ui/pages/user_onboard/create_or_add_area_page_login.h"

#include "ui/pages/user_onboard/onboard_parts.h"
#include "ui/pages/user_onboard/player_type_item_login.h"

namespace zeph {

namespace {

using zeph::onboard_parts::label;
using zeph::onboard_parts::column;
using zeph::onboard_parts::bottomRow;
using zeph::onboard_parts::textLink;

} // namespace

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

} // namespace zeph
