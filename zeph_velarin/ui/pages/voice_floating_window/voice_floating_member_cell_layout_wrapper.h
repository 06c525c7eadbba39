#pragma once

#include "logic/cubit/internet/floating_window_tooltip_cubit.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace zeph {


/// The hover area of one member cell: entering shows the floating window's tooltip at the
/// cell's top centre (window coordinates) for the member, leaving hides it.
class VoiceFloatingMemberCellLayoutWrapper final : public QWidget {
    Q_OBJECT
public:
    VoiceFloatingMemberCellLayoutWrapper(FloatingWindowTooltipCubit *tooltip, QString uid, QWidget *parent = nullptr);

    void setUid(const QString &uid) { m_uid = uid; }
    [[nodiscard]] const QString &uid() const { return m_uid; }
    /// The cell's top centre in the window's coordinates.
    [[nodiscard]] QPoint anchor() const;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<FloatingWindowTooltipCubit> m_tooltip;
    QString m_uid;
    bool m_inside = false;
};

} // namespace zeph
