#pragma once

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace zeph {

class AreaBloc;
class AreaChattingListHeader;
class MemberPanelFlag;
class InvitationPresenter;
class TopMessageBloc;

/// The chat area: header over the channel column, the member panel place at the right (240 px
/// while shown) and the 309 px top inset while the voice detail shows, both animated 300 ms.
class AreaChattingPageWrapper final : public QWidget {
    Q_OBJECT
public:
    /// `pins`: the window's pinned-message holder the header's pinned-list button opens (null:
    /// no button); `invitations`: the window's presenter of the header's invite control (null:
    /// the stand-in).
    AreaChattingPageWrapper(AreaBloc &bloc, QWidget *chatPage, TopMessageBloc *pins = nullptr,
                            InvitationPresenter *invitations = nullptr, QWidget *parent = nullptr);
    void setVoiceDetailShown(bool shown);
    void setMemberPanelShown(bool shown);
    /// Puts the member panel at the right edge, 21 px down, its header button in the header's
    /// slot, and makes the chat give way to it while `flag` shows it.
    void setMemberPanel(QWidget *panel, MemberPanelFlag *flag);
    [[nodiscard]] QWidget *memberPanel() const { return m_memberPanel; }
    [[nodiscard]] int topInset() const { return m_top; }
    [[nodiscard]] int memberInset() const { return m_right; }
    /// The divider beside the member panel (hidden while the panel is).
    [[nodiscard]] QWidget *divider() const { return m_divider; }
    [[nodiscard]] AreaChattingListHeader *header() const { return m_header; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void animate(int &value, int target, QVariantAnimation &animation);
    void place();
    void fillMemberButton();
    QPointer<AreaBloc> m_bloc;
    QPointer<QWidget> m_memberPanel;
    QPointer<MemberPanelFlag> m_memberFlag;
    QPointer<TopMessageBloc> m_pins;
    InvitationPresenter *m_invitations;
    QWidget *m_column;
    QWidget *m_headerSlot;
    AreaChattingListHeader *m_header = nullptr;
    QWidget *m_page;
    QVariantAnimation m_topAnimation;
    QVariantAnimation m_rightAnimation;
    int m_top = 0;
    int m_right = 0;
    bool m_voiceDetail = false;
    /// The thin line between the chat and the member panel while the panel shows.
    QWidget *m_divider = nullptr;
};

} // namespace zeph
