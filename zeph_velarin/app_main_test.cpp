#include "app_main.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

TEST(AppMain, ShowsOneWindowTitledWendro)
{
    ASSERT_EQ(zeph::appMain({QStringLiteral("wendro")}), 0);
    QList<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            shown.append(widget);
        }
    }
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->windowTitle(), QStringLiteral("wendro"));
    shown.first()->close();
}
