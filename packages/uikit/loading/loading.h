#pragma once

#include <QWidget>

class QMovie;

namespace ui {

/// The animated loading picture "assets/rasters/loading.webp", covering a square box (50 px).
class Loading : public QWidget {
    Q_OBJECT
public:
    explicit Loading(qreal size = 50, QWidget *parent = nullptr);

    [[nodiscard]] QMovie *movie() const { return m_movie; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QMovie *m_movie;
};

} // namespace ui
