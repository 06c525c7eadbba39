#pragma once

#include "ui/widgets/user/info_detail_widget.h"
#include "ui/widgets/user/view_sources.h"

#include <QObject>
#include <QPointer>
#include <QPointF>

#include <memory>

namespace ui {
class TransparentPointerMaskLayer;
}

namespace zeph {

class CardDataSource;

/// The profile card of a user, opened next to the pointer by any view that owns one presenter.
/// At most one card per presenter; a second request while one is open is ignored. A primary or
/// secondary press outside the card closes it and still reaches the control under the pointer.
class UserCardPresenter final : public QObject {
    Q_OBJECT
public:
    /// The card asks `views.cards` and shows its pictures and people from `views`.
    UserCardPresenter(QWidget *opener, const ViewSources &views);
    ~UserCardPresenter() override;

    /// `windowPos`: where the click ended, in the opener's window coordinates.
    void showCard(QPointF windowPos, const QString &uid);
    void showSelfUserCard(QPointF windowPos);
    void dismissCard();

    [[nodiscard]] bool isOpen() const { return !m_entry.isNull(); }
    /// The overlay entry of the open card (loading placeholder or card), or null.
    [[nodiscard]] QWidget *entry() const { return m_entry; }
    [[nodiscard]] InfoDetailWidget *card() const;

private:
    void open(QPointF windowPos, QWidget *content);
    void place(InfoDetailWidget *card);
    QPointer<QWidget> m_opener;
    ViewSources m_views;
    CardDataSource &m_data;
    QPointer<QWidget> m_entry;
    QPointF m_pointer;
    std::unique_ptr<ui::TransparentPointerMaskLayer> m_mask;
};

} // namespace zeph
