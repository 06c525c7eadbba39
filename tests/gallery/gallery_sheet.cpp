#include "gallery_sheet.h"

#include "uikit/text_and_icons/fixed_text.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace gallery {
namespace {

ui::FixedText *label(const QString &text, qreal size = 12, QRgb color = 0x80FFFFFF)
{
    return new ui::FixedText({.text = text, .style = app_theme::AppTextStyle::of(size, 400, color)});
}

void drive(QWidget *widget, Drive how)
{
    if (how == Drive::none) {
        return;
    }
    const QPointF centre = QRectF(widget->rect()).center();
    QEnterEvent enter(centre, widget->mapTo(widget->window(), centre), widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &enter);
    if (how == Drive::press) {
        QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }
}

} // namespace

GallerySheet::GallerySheet(const QString &title, const QStringList &columns) : m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(16, 16, 16, 16);
    m_grid->setHorizontalSpacing(24);
    m_grid->setVerticalSpacing(12);
    m_grid->addWidget(label(title, 18, 0xFFEEEEEE), 0, 0, 1, columns.size() + 1);
    for (int i = 0; i < columns.size(); ++i) {
        m_grid->addWidget(label(columns[i]), 1, i + 1);
    }
}

void GallerySheet::addRow(const QString &text, const QList<std::pair<QWidget *, Drive>> &cells)
{
    m_grid->addWidget(label(text), m_row, 0, Qt::AlignVCenter);
    for (int i = 0; i < cells.size(); ++i) {
        m_grid->addWidget(cells[i].first, m_row, i + 1, Qt::AlignLeft | Qt::AlignVCenter);
        m_driven.append(cells[i]);
    }
    ++m_row;
}

void GallerySheet::addWide(const QString &text, QWidget *widget)
{
    m_grid->addWidget(label(text), m_row, 0, Qt::AlignTop);
    m_grid->addWidget(widget, m_row, 1, 1, m_grid->columnCount() - 1, Qt::AlignLeft | Qt::AlignTop);
    ++m_row;
}

bool GallerySheet::save(const QString &folder, const QString &name)
{
    adjustSize();
    show();
    QApplication::processEvents();
    for (const auto &[widget, how] : std::as_const(m_driven)) {
        drive(widget, how);
    }
    QApplication::processEvents();
    QDir().mkpath(folder);
    const bool ok = grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    hide();
    return ok;
}

void GallerySheet::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor::fromRgba(0xFF121212));
}

bool waitOrTimeout(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

QLabel *grabStill(QWidget *view, int settleMs)
{
    waitOrTimeout([] { return false; }, settleMs);
    auto *label = new QLabel();
    label->setPixmap(view->grab());
    return label;
}

} // namespace gallery
