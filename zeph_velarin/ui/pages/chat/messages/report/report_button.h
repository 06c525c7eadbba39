#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QWidget>

namespace zeph {

/// One report type chip: 72.5 x 36, filled when selected; clicked on release.
class ReportButton final : public ui::InteractiveView {
    Q_OBJECT
public:
    ReportButton(QString type, QWidget *parent = nullptr);
    void setSelected(bool selected);
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] QString type() const { return m_type; }
    [[nodiscard]] QSize sizeHint() const override { return {73, 36}; }

Q_SIGNALS:
    void chosen(const QString &type);

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &) override { Q_EMIT chosen(m_type); }

private:
    QString m_type;
    bool m_selected = false;
};

} // namespace zeph
