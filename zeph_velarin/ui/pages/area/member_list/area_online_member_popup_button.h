#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class BoxedIcon;
}

namespace zeph {

class MemberPanelFlag;

/// The chat header's button that shows and hides the member panel, following the flag.
class AreaOnlineMemberPopupButton final : public QWidget {
    Q_OBJECT

public:
    explicit AreaOnlineMemberPopupButton(MemberPanelFlag &flag, QWidget *parent = nullptr);
    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }

private:
    void present(bool shown);
    QPointer<MemberPanelFlag> m_flag;
    ui::BoxedIcon *m_icon;
};

} // namespace zeph
