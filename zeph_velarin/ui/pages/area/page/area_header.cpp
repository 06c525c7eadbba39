#include "ui/pages/area/page/area_header.h"

#include "etc/helpers/clipboard_service.h"
#include "uikit/loading/loading_block.h"
#include "data/data/user_data_provider.h"
#include "app_theme/app_colors.h"
#include "uikit/small_views/copy_icon.h"
#include "data/models/channel.h"
#include "ui/pages/area/page/area_page_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zeph {

using namespace area_page_parts;

// ---- header ----

AreaHeader::AreaHeader(QString code, QString name, QWidget *more, QWidget *parent)
    : QWidget(parent)
{
    setFixedWidth(230);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 0, 10);
    column->setSpacing(8);
    auto *row1 = new QHBoxLayout;
    row1->setContentsMargins(0, 0, 0, 0);
    if (name.isEmpty()) {
        row1->addWidget(new ui::LoadingBlock(180, 24));
    } else {
        auto *n = label(name, 22, app_theme::AppColors::textStandard, 700);
        n->setObjectName(QStringLiteral("AreaBarAreaName"));
        n->setFixedWidth(178);
        n->setToolTip(name);
        n->setText(n->fontMetrics().elidedText(name, Qt::ElideRight, 178));
        n->setProperty("fullText", name);
        row1->addWidget(n);
    }
    row1->addStretch(1);
    if (more) {
        row1->addWidget(more);
    }
    auto *top = new QWidget;
    top->setFixedHeight(30);
    top->setLayout(row1);
    column->addWidget(top);
    auto *row2 = new QWidget;
    row2->setFixedSize(216, 22);
    auto *codeRow = new QHBoxLayout(row2);
    codeRow->setContentsMargins(0, 0, 0, 0);
    if (code.isEmpty()) {
        codeRow->addWidget(new ui::LoadingBlock(90, 22));
        codeRow->addStretch(1);
    } else {
        auto *c = label(QStringLiteral("ID: ") + code, 14, app_theme::AppColors::textSecondary);
        c->setObjectName(QStringLiteral("AreaCodeSpan"));
        codeRow->addWidget(c);
        codeRow->addWidget(new ui::CopyIcon(code, [](const QString &text) { copyCode(text); }));
        codeRow->addStretch(1);
    }
    column->addWidget(row2);
}

QString AreaHeader::nameText() const
{
    auto *n = findChild<QLabel *>(QStringLiteral("AreaBarAreaName"));
    return n ? n->property("fullText").toString() : QString();
}

QString AreaHeader::codeText() const
{
    auto *c = findChild<QLabel *>(QStringLiteral("AreaCodeSpan"));
    return c ? c->text() : QString();
}

void AreaHeader::copyCode(const QString &code)
{
    if (!code.isEmpty()) {
        ClipboardService::copy(code, true, ui::CopyIcon::notice);
    }
}

} // namespace zeph
