#pragma once

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace zeph {

class AreaBloc;
class AreaChattingListHeader;

/// The chat area: header over the channel column, the member panel place at the right (240 px
/// while shown) and the 309 px top inset while the voice detail shows, both animated 300 ms.
class AreaChattingPageWrapper final : public QWidget {
    Q_OBJECT
public:
    AreaChattingPageWrapper(AreaBloc &bloc, QWidget *chatPage, QWidget *parent = nullptr);
    void setVoiceDetailShown(bool shown);
    void setMemberPanelShown(bool shown);
    [[nodiscard]] int topInset() const { return m_top; }
    [[nodiscard]] int memberInset() const { return m_right; }
    [[nodiscard]] AreaChattingListHeader *header() const { return m_header; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void animate(int &value, int target, QVariantAnimation &animation);
    void place();
    QPointer<AreaBloc> m_bloc;
    QWidget *m_column;
    QWidget *m_headerSlot;
    AreaChattingListHeader *m_header = nullptr;
    QWidget *m_page;
    QVariantAnimation m_topAnimation;
    QVariantAnimation m_rightAnimation;
    int m_top = 0;
    int m_right = 0;
};

} // namespace zeph
