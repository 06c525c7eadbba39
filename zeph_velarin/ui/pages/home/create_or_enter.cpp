#include "ui/pages/home/create_or_enter.h"

#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "service/account/auth_data_provider.h"
#include "uikit/inputs/common_search_bar.h"
#include "ui/pages/home/player_type_item.h"
#include "ui/pages/home/right_area_list_item.h"
#include "uikit/small_views/empty_result.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zeph {

namespace {

QLabel *textLabel(const QString &text, int pixels, const QColor &colour, bool bold = false)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

/// The joining card's heading: the icon, "加入" and its line.
class JoinHeading final : public QWidget {
public:
    explicit JoinHeading(CreateAreaLook look)
        : m_look(look)
    {
        setFixedHeight(44);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        ui::IconPainter::paint(painter, QRectF(0, 4, 36, 36), QStringLiteral("assets/vectors/join_area_light.svg"),
                               ui::BoxFit::contain, std::nullopt);
        QFont title = font();
        title.setPixelSize(16);
        title.setBold(true);
        painter.setFont(title);
        painter.setPen(m_look.text());
        painter.drawText(QRectF(48, 0, width() - 48, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("加入"));
        QFont small = font();
        small.setPixelSize(12);
        painter.setFont(small);
        painter.setPen(m_look.secondary());
        painter.drawText(QRectF(48, 24, width() - 48, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("在下方输入完整的域ID进行搜索"));
    }

private:
    CreateAreaLook m_look;
};

/// The joining card's rounded fill.
class JoinCard final : public QWidget {
public:
    explicit JoinCard(CreateAreaLook look)
        : m_look(look)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
        painter.fillPath(box, m_look.card(false, false));
    }

private:
    CreateAreaLook m_look;
};

} // namespace

CreateOrEnter::CreateOrEnter(CreateAreaScope scope, std::function<void()> onCreate, QWidget *parent)
    : QWidget(parent)
    , m_scope(std::move(scope))
    , m_codes(std::make_unique<MyAreasCodeBloc>(m_scope.session.identity()))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(textLabel(QStringLiteral("创建或加入域"), 18, m_scope.look.text(), true));
    layout->addSpacing(20);
    layout->addWidget(new PlayerTypeItem({.name = QStringLiteral("创建"),
                                          .description = QStringLiteral("自己创建一个域并邀请玩伴加入"),
                                          .onTap = std::move(onCreate),
                                          .height = 82,
                                          .tallerTopGap = true,
                                          .look = m_scope.look}));
    layout->addSpacing(16);
    auto *card = new JoinCard(m_scope.look);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(16, 16, 16, 16);
    cardLayout->setSpacing(0);
    cardLayout->addWidget(new JoinHeading(m_scope.look));
    cardLayout->addSpacing(12);
    QPointer<MyAreasCodeBloc> codes(m_codes.get());
    m_search = ui::CommonSearchBar::number(
        [codes](const QString &text) {
            if (codes) {
                codes->add(MyAreaCodeFindById{text.trimmed()});
            }
        },
        34);
    m_search->setObjectName(QStringLiteral("areaCode"));
    cardLayout->addWidget(m_search);
    m_result = new QWidget;
    (new QVBoxLayout(m_result))->setContentsMargins(0, 8, 0, 0);
    m_result->setMinimumHeight(64);
    cardLayout->addWidget(m_result);
    layout->addWidget(card);
    layout->addStretch();

    connect(m_codes.get(), &MyAreasCodeBloc::stateChanged, this, [this] { renderResult(); });
    if (m_scope.myAreas) {
        // Any area entered while the choice shows closes the dialog, whoever entered it.
        qint64 lastEnter = m_scope.myAreas->state().enterAreaTime;
        connect(m_scope.myAreas.data(), &MyAreasBloc::stateChanged, this, [this, lastEnter]() mutable {
            if (!m_scope.myAreas) {
                return;
            }
            const MyAreasState &state = m_scope.myAreas->state();
            if (state.enterAreaTime == lastEnter) {
                return;
            }
            lastEnter = state.enterAreaTime;
            if (!state.enterAreaId.isEmpty() && m_scope.close) {
                const std::function<void()> close = m_scope.close; // closing deletes this view
                close();
            }
        });
    }
    renderResult();
}

CreateOrEnter::~CreateOrEnter()
{
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    m_codes->close();
}

void CreateOrEnter::renderResult()
{
    const MyAreasCodeState &state = m_codes->state();
    QString shown;
    AreaVisitedItemPtr area;
    if (state.showsSearching()) {
        shown = ui::EmptyResult::searching;
    } else if (state.showsNotFound()) {
        shown = QStringLiteral("未找到匹配结果");
    } else if (state.areaFindItem) {
        area = state.areaFindItem;
        shown = area->name;
    }
    const bool sameArea = m_resultView != nullptr && area != nullptr
                          && qobject_cast<RightAreaListItem *>(m_resultView) != nullptr
                          && static_cast<RightAreaListItem *>(m_resultView)->area() == area;
    if (shown == m_shown && (area == nullptr || sameArea)) {
        return;
    }
    m_shown = shown;
    if (m_resultView != nullptr) {
        m_resultView->hide();
        m_resultView->deleteLater();
        m_resultView = nullptr;
    }
    if (area) {
        m_resultView = new RightAreaListItem(area, m_scope.myAreas, m_scope.images, m_scope.look);
    } else if (!shown.isEmpty()) {
        const bool searching = shown == ui::EmptyResult::searching;
        m_resultView = new ui::EmptyResult({.image = searching ? QStringLiteral("assets/rasters/searching_light.webp")
                                                               : QStringLiteral("assets/rasters/empty_result.svg"),
                                            .caption = shown,
                                            .imageHeight = 48,
                                            .imageWidth = 48});
        m_resultView->setAccessibleName(shown);
    }
    if (m_resultView != nullptr) {
        m_resultView->setObjectName(area ? QStringLiteral("foundArea") : QStringLiteral("codeResult"));
        m_result->layout()->addWidget(m_resultView);
    }
}

} // namespace zeph
