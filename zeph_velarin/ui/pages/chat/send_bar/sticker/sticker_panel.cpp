#include "ui/pages/chat/send_bar/sticker/sticker_panel.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "logic/bloc/stickers/stickers_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "service/file/file_service.h"
#include "ui/dialogs/dialog_presenters.h"
#include "ui/pages/chat/messages/blocks/image/media_image_cache.h"
#include "ui/pages/chat/send_bar/emoji/send_bar_panel.h"

#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace zeph {

namespace {

constexpr int kGap = 6;

/// Cells left to right in rows that wrap at the width.
class WrapGrid final : public QWidget {
public:
    explicit WrapGrid(QWidget *parent)
        : QWidget(parent)
    {
    }
    void addCell(QWidget *cell)
    {
        cell->setParent(this);
        cell->setFixedSize(StickerItem::kSize, StickerItem::kSize);
        m_cells.append(cell);
        relayout();
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const int columns = std::max(1, (width - kGap) / (StickerItem::kSize + kGap));
        const int rows = (static_cast<int>(m_cells.size()) + columns - 1) / columns;
        return kGap + rows * (StickerItem::kSize + kGap);
    }
    QSize sizeHint() const override { return {276, heightForWidth(276)}; }

protected:
    void resizeEvent(QResizeEvent *) override { relayout(); }

private:
    void relayout()
    {
        const int columns = std::max(1, (width() - kGap) / (StickerItem::kSize + kGap));
        for (int i = 0; i < m_cells.size(); ++i) {
            m_cells[i]->move(kGap + (i % columns) * (StickerItem::kSize + kGap), kGap + (i / columns) * (StickerItem::kSize + kGap));
        }
        setMinimumHeight(heightForWidth(width()));
    }
    QList<QWidget *> m_cells;
};

// The short mask first (it swallows the click's echo), then the picker; the button must still
// show at each step.
QCoro::Task<> pickAndAdd(QPointer<QWidget> button, QPointer<StickersBloc> stickers)
{
    auto mask = ui::showTimeoutMask(button);
    co_await std::move(mask);
    if (!button || !button->isVisible()) {
        co_return;
    }
    auto pick = FileService::instance().openImage(true);
    const std::optional<FileHandle> file = co_await std::move(pick);
    if (!file || !button || !button->isVisible() || !stickers || stickers->isClosed()) {
        co_return;
    }
    stickers->add(StickersAddFile{*file});
}

void paintOutline(QPainter &painter, const QRect &box, bool lit, bool removing)
{
    if (!lit) {
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 6, 6);
    painter.setPen(QPen(QColor::fromRgba(removing ? AppColors::error : AppColors::ruleStrong), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

} // namespace

StickerItem::StickerItem(Sticker sticker, std::function<void(const Sticker &)> onTap, bool removing, QWidget *parent)
    : InteractiveView(parent)
    , m_sticker(std::move(sticker))
    , m_onTap(std::move(onTap))
    , m_removing(removing)
{
    setObjectName(QStringLiteral("StickerItem"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSize, kSize);
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] { update(); });
    // Files are read off the UI thread, through the cache the timeline's pictures share.
    auto &cache = MediaImageCache::instance();
    if (auto still = cache.cached(m_sticker.localPath, QSize())) {
        m_still = std::move(*still);
        return;
    }
    m_loading = true;
    cache.request(m_sticker.localPath, QSize(), this, [this](const MediaImageCache::Result &result) {
        m_loading = false;
        if (result.outcome == MediaImageCache::Outcome::animated) {
            m_movie = new QMovie(m_sticker.localPath, QByteArray(), this);
            m_movie->setScaledSize(QSize(120, 120));
            connect(m_movie, &QMovie::frameChanged, this, [this] { update(); });
            m_movie->start();
            if (!m_movie->isValid()) {
                delete m_movie;
                m_movie = nullptr;
            }
        } else if (result.outcome == MediaImageCache::Outcome::image) {
            m_still = result.image;
        }
        update();
    });
}

void StickerItem::tapped(const QPoint &)
{
    if (m_onTap) {
        m_onTap(m_sticker);
    }
}

void StickerItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF inner = QRectF(rect()).adjusted(5, 5, -5, -5);
    const QImage frame = m_movie ? m_movie->currentImage() : m_still;
    if (m_loading) {
        // Nothing yet: neither the picture nor the mark of one that cannot be drawn.
    } else if (!frame.isNull()) {
        QSizeF fitted = QSizeF(frame.size()).scaled(inner.size(), Qt::KeepAspectRatio);
        const QRectF target(inner.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
        painter.drawImage(target, frame);
    } else {
        // The picture cannot be drawn: a framed placeholder with a cross.
        painter.setPen(QPen(QColor::fromRgba(AppColors::midGrey), 1.5));
        const QRectF box = inner.adjusted(10, 10, -10, -10);
        painter.drawRoundedRect(box, 4, 4);
        painter.drawLine(box.topLeft() + QPointF(8, 8), box.bottomRight() - QPointF(8, 8));
        painter.drawLine(box.topRight() + QPointF(-8, 8), box.bottomLeft() + QPointF(8, -8));
    }
    paintOutline(painter, rect(), isHovering() || isPressed(), m_removing);
}

StickerPanelButton::StickerPanelButton(Kind kind, std::function<void()> onTap, QWidget *parent)
    : InteractiveView(parent)
    , m_kind(kind)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("StickerPanelButton"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(StickerItem::kSize, StickerItem::kSize);
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] { update(); });
}

void StickerPanelButton::tapped(const QPoint &)
{
    if (m_onTap) {
        m_onTap();
    }
}

void StickerPanelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(5, 5, -5, -5), 6, 6);
    painter.fillPath(path, QColor::fromRgba(isPressed() ? AppColors::pressVeil : isHovering() ? AppColors::hoverVeil : AppColors::tagFill));
    const QColor ink = QColor::fromRgba(isHovering() ? AppColors::textHighlight : AppColors::textSecondary);
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = QRectF(rect()).center();
    const qreal r = 9;
    switch (m_kind) {
    case Kind::add:
        painter.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
        painter.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
        break;
    case Kind::remove:
        painter.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
        break;
    case Kind::finish:
        painter.drawPolyline(QPolygonF({c + QPointF(-r, 0), c + QPointF(-r / 3, r * 0.7), c + QPointF(r, -r * 0.7)}));
        break;
    }
}

StickerPanelButtonAddWrapper::StickerPanelButtonAddWrapper(StickersBloc *stickers, QWidget *parent)
    : QWidget(parent)
    , m_stickers(stickers)
{
    setFixedSize(StickerItem::kSize, StickerItem::kSize);
    new StickerPanelButton(StickerPanelButton::Kind::add, [this] { addSticker(); }, this);
}

void StickerPanelButtonAddWrapper::addSticker()
{
    auto task = pickAndAdd(this, m_stickers); // started, not awaited
}

EmptyStickerPanel::EmptyStickerPanel(StickersBloc *stickers, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EmptyStickerPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto *add = new StickerPanelButtonAddWrapper(stickers, this);
    layout->addWidget(add, 0, Qt::AlignHCenter);
    auto *hint = new QLabel(QStringLiteral("点击添加自定义表情"), this);
    hint->setFont(app_theme::AppTextStyle::of(12, std::nullopt, AppColors::textDisabled).font());
    QPalette palette = hint->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(AppColors::textDisabled));
    hint->setPalette(palette);
    layout->addWidget(hint, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

StickersPanel::StickersPanel(StickersBloc *stickers, std::function<void(const Sticker &)> onSent, QWidget *parent)
    : QWidget(parent)
    , m_stickers(stickers)
    , m_onSent(std::move(onSent))
{
    setObjectName(QStringLiteral("StickersPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme::panel()));
    layout->addWidget(scroll);
    m_content = new QWidget;
    auto *inner = new QVBoxLayout(m_content);
    inner->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(m_content);
    if (m_stickers) {
        connect(m_stickers, &bloc::BlocBase::stateChanged, this, [this] { rebuild(); });
    }
    rebuild();
}

void StickersPanel::setRemoving(bool removing)
{
    if (m_removing != removing) {
        m_removing = removing;
        rebuild();
    }
}

QList<StickerItem *> StickersPanel::items() const
{
    return m_grid ? m_grid->findChildren<StickerItem *>() : QList<StickerItem *>{};
}

QList<StickerPanelButton *> StickersPanel::buttons() const
{
    return m_grid ? m_grid->findChildren<StickerPanelButton *>() : QList<StickerPanelButton *>{};
}

void StickersPanel::rebuild()
{
    auto *layout = static_cast<QVBoxLayout *>(m_content->layout());
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (item->widget()) {
            item->widget()->hide();
            item->widget()->deleteLater();
        }
        delete item;
    }
    auto *grid = new WrapGrid(m_content);
    m_grid = grid;
    if (!m_removing) {
        grid->addCell(new StickerPanelButtonAddWrapper(m_stickers));
    }
    const QList<Sticker> downloaded = m_stickers ? m_stickers->state().downloadedList() : QList<Sticker>{};
    for (const Sticker &sticker : downloaded) {
        grid->addCell(new StickerItem(sticker, [this](const Sticker &tapped) { onStickerTap(tapped); }, m_removing));
    }
    grid->addCell(new StickerPanelButton(m_removing ? StickerPanelButton::Kind::finish : StickerPanelButton::Kind::remove,
                                         [this] { setRemoving(!m_removing); }));
    layout->addWidget(grid);
    layout->addStretch(1);
}

void StickersPanel::onStickerTap(const Sticker &sticker)
{
    if (m_removing) {
        if (m_stickers && !m_stickers->isClosed()) {
            m_stickers->add(StickersDelete{sticker});
        }
        return;
    }
    if (m_onSent) {
        m_onSent(sticker);
    }
}

StickerPanelSwitcher::StickerPanelSwitcher(StickersBloc *stickers, std::function<void(const Sticker &)> onSent, QWidget *parent)
    : QWidget(parent)
    , m_stickers(stickers)
    , m_onSent(std::move(onSent))
{
    setObjectName(QStringLiteral("StickerPanelSwitcher"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_stickers) {
        connect(m_stickers, &bloc::BlocBase::stateChanged, this, [this] { apply(); });
    }
    apply();
}

void StickerPanelSwitcher::apply()
{
    const bool empty = !m_stickers || m_stickers->state().stickers.isEmpty();
    if (m_empty == empty) {
        return;
    }
    m_empty = empty;
    delete m_shown;
    m_shown = empty ? static_cast<QWidget *>(new EmptyStickerPanel(m_stickers, this))
                    : static_cast<QWidget *>(new StickersPanel(m_stickers, m_onSent, this));
    layout()->addWidget(m_shown);
}

void StickerPanelSwitcher::install()
{
    SendBarPanel::setStickerTabFactory([](std::function<void(const Sticker &)> onSticker, QWidget *parent) -> QWidget * {
        StickersBloc *stickers = nullptr;
        if (MainBlocsProvider *provider = MainBlocsProvider::maybeOf(nullptr)) {
            if (auto *holder = provider->holderAs<StickersHolder>(MainHolderRow::stickers)) {
                stickers = &holder->bloc();
            }
        }
        return new StickerPanelSwitcher(stickers, std::move(onSticker), parent);
    });
}

} // namespace zeph
