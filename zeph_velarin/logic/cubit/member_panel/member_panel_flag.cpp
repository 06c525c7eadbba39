#include "logic/cubit/member_panel/member_panel_flag.h"

#include <QPointer>

namespace zeph {

namespace {

QPointer<MemberPanelFlag> &installedFlag()
{
    static QPointer<MemberPanelFlag> flag;
    return flag;
}

} // namespace

MemberPanelFlag *MemberPanelFlag::installed()
{
    return installedFlag().data();
}

void MemberPanelFlag::install(MemberPanelFlag *flag)
{
    installedFlag() = flag;
}

} // namespace zeph
