#include "app_theme/light_dialog_theme_provider.h"
#include "select/context_menu_item_text.h"
#include "select/context_main_widget.h"
#include "select/date_select.h"
#include "select/draw_time_placeholder.h"
#include "select/time_select.h"
#include "select/select.h"
#include "select/text_selection_toolbar.h"
#include "test_window.h"
#include "timing/durations.h"
#include "uikit/boxed_rows/boxed_text.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QTimeEdit>

using namespace select_ui;
using select_test::TestWindow;

namespace {

struct SelectField : TestWindow {
    timing::ScopedTimeScale scale{0.05};
    QList<std::optional<int>> changes;
    Select<int> *select = nullptr;

    SelectConfig<int> config(std::optional<int> value, int visibleRows = 4)
    {
        return SelectConfig<int>{.options = {{1, "低", {}, {}}, {2, "中", {}, "适合大多数场景"}, {3, "高", {}, {}}},
                                 .value = value,
                                 .onChanged = [this](std::optional<int> v) { changes.append(v); },
                                 .visibleRows = visibleRows,
                                 .placeholder = "加载中"};
    }
    void SetUp() override
    {
        select = new Select<int>(config(2), &window);
        select->setGeometry(40, 100, 240, 38);
        showWindow();
    }
    ~SelectField() override { isContextMenuShow().setValue(false); }
};

} // namespace

TEST_F(SelectField, OpensUnderItsFieldWithTheChoiceMarked)
{
    EXPECT_EQ(select->field()->shownText(), "中");
    click(centreOf(select));
    ASSERT_TRUE(select->menu()->isOpen());
    auto *panel = select->menu()->firstLevel();
    // Linked: the panel hangs from the field's bottom-left corner, 4 px up, as wide as the field.
    EXPECT_EQ(panel->geometry().topLeft(), QPoint(40, 100 + 38 - 4));
    EXPECT_EQ(panel->width(), 240);
    const auto rows = panel->rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_FALSE(rows[0]->entry().isSelected);
    EXPECT_TRUE(rows[1]->entry().isSelected);
    EXPECT_EQ(rows[1]->backgroundColor(), QColor::fromRgba(0xFF282828));
    // The described option has a hint and takes the pointer in its views.
    EXPECT_FALSE(rows[1]->entry().ignoring);
    EXPECT_TRUE(rows[0]->entry().ignoring);

    click(centreOf(rows[2]));
    EXPECT_EQ(changes, QList<std::optional<int>>{3});
    EXPECT_FALSE(select->menu()->isOpen());
    EXPECT_EQ(select->field()->shownText(), "中"); // until the owner passes the new value
    select->setConfig(config(3));
    EXPECT_EQ(select->field()->shownText(), "高");
}

TEST_F(SelectField, AnUnmatchedValueShowsThePlaceholderAndMarksNothing)
{
    select->setConfig(config(9));
    EXPECT_EQ(select->field()->shownText(), "加载中");
    click(centreOf(select));
    ASSERT_TRUE(select->menu()->isOpen());
    for (auto *row : select->menu()->firstLevel()->rows()) {
        EXPECT_FALSE(row->entry().isSelected);
    }
}

TEST_F(SelectField, VisibleRowsLimitTheMenuHeight)
{
    for (const auto &[rows, height] : {std::pair{4, 148.0}, std::pair{5, 184.0}}) {
        select->setConfig(config(2, rows));
        click(centreOf(select));
        ASSERT_TRUE(select->menu()->isOpen());
        EXPECT_EQ(*select->menu()->options().maxHeight, height);
        select->menu()->dismissMenu();
    }
}

TEST_F(SelectField, ADisabledFieldShowsNoChevronAndIgnoresClicks)
{
    auto disabled = config(2);
    disabled.enabled = false;
    select->setConfig(disabled);
    EXPECT_FALSE(select->field()->showsChevron());
    EXPECT_EQ(select->field()->textColor(), QColor::fromRgba(0x4DFFFFFF));
    EXPECT_EQ(select->field()->cursor().shape(), Qt::ArrowCursor);
    click(centreOf(select));
    EXPECT_FALSE(select->menu()->isOpen());

    SelectInput empty(SelectInputProps{});
    EXPECT_EQ(empty.shownText(), "");
}

TEST_F(SelectField, OnALightDialogTheFieldUsesItsLightColours)
{
    auto *dialog = new QWidget(&window);
    app_theme::LightDialogThemeProvider::apply(dialog);
    auto *light = new Select<int>(config(2), dialog);
    dialog->setGeometry(300, 300, 200, 40);
    light->setGeometry(0, 0, 200, 38);
    dialog->show();
    light->setConfig(config(2));
    EXPECT_TRUE(light->field()->props().light);
    EXPECT_EQ(light->field()->textColor(), QColor::fromRgba(0x66000000));
    EXPECT_EQ(light->field()->underlineColor(), QColor::fromRgba(0xFFF6F6F6));
}

TEST(DateTimeFormat, FieldsShowTheirValuesInTheFixedForms)
{
    EXPECT_EQ(DateSelect::format(QDate(2024, 3, 7)), "2024-03-07");
    EXPECT_EQ(TimeSelect::format(QTime(9, 5)), "9:5");
    EXPECT_EQ(TimeSelect::format(QTime(14, 30)), "14:30");
    EXPECT_EQ(TimeSelect::format(QTime(0, 0)), "0:0");
}

TEST_F(TestWindow, DatePickerOffersOnlyDatesFromTheFirstDateToTheYear3000)
{
    showWindow();
    QList<std::optional<QDate>> picked;
    auto *field = new DateSelect(DateSelectConfig{.firstDate = QDate(2024, 3, 1),
                                                  .onChanged = [&](std::optional<QDate> d) { picked.append(d); }},
                                 &window);
    field->setGeometry(10, 10, 200, 38);
    field->show();
    EXPECT_EQ(field->field()->shownText(), kDrawTimePlaceholder);
    click(centreOf(field));
    ASSERT_NE(field->picker(), nullptr);
    auto *calendar = field->picker()->calendar();
    EXPECT_EQ(calendar->minimumDate(), QDate(2024, 3, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(3000, 1, 1));
    calendar->setSelectedDate(QDate(2024, 2, 1)); // before the first date: refused
    EXPECT_GE(calendar->selectedDate(), QDate(2024, 3, 1));
    calendar->setSelectedDate(QDate(2024, 3, 7));
    field->picker()->confirm();
    EXPECT_EQ(picked, QList<std::optional<QDate>>{QDate(2024, 3, 7)});
    field->setConfig(DateSelectConfig{.value = QDate(2024, 3, 7), .firstDate = QDate(2024, 3, 1)});
    EXPECT_EQ(field->field()->shownText(), "2024-03-07");

    click(centreOf(field));
    ASSERT_NE(field->picker(), nullptr);
    field->picker()->cancel(); // dismissing still reports, with nothing
    EXPECT_EQ(picked.size(), 1); // the rebuilt config has no callback
}

TEST_F(TestWindow, TimePickerIsTwentyFourHourAndReportsDismissals)
{
    showWindow();
    QList<std::optional<QTime>> picked;
    auto *field = new TimeSelect(
        TimeSelectConfig{.onChanged = [&](std::optional<QTime> t) { picked.append(t); }, .value = QTime(21, 5)}, &window);
    field->setGeometry(10, 10, 200, 38);
    field->show();
    EXPECT_EQ(field->field()->shownText(), "21:5");
    click(centreOf(field));
    ASSERT_NE(field->picker(), nullptr);
    EXPECT_EQ(field->picker()->editor()->displayFormat(), "HH:mm");
    EXPECT_EQ(field->picker()->editor()->time(), QTime(21, 5));
    EXPECT_EQ(field->picker()->cancelButton()->textColor(), QColor::fromRgba(0xFF606060));
    EXPECT_EQ(field->picker()->confirmButton()->textColor(), QColor::fromRgba(0xFFDCDCDC));
    click(centreOf(field->picker()->cancelButton()));
    EXPECT_EQ(picked, QList<std::optional<QTime>>{std::nullopt});
    click(centreOf(field));
    field->picker()->editor()->setTime(QTime(0, 0));
    click(centreOf(field->picker()->confirmButton()));
    EXPECT_EQ(picked.last(), QTime(0, 0));
}

TEST(TextSelectionToolbar, CutAndCopyTradePlaces)
{
    using K = TextEditingKind;
    const auto kinds = [](QList<TextEditingEntry> items) {
        CustomDesktopTextSelectionToolbar::dealStateList(items);
        QList<K> out;
        for (const auto &item : items) {
            out.append(item.kind);
        }
        return out;
    };
    EXPECT_EQ(kinds({{K::cut}, {K::copy}, {K::paste}, {K::selectAll}}), (QList<K>{K::copy, K::cut, K::paste, K::selectAll}));
    EXPECT_EQ(kinds({{K::copy}, {K::selectAll}}), (QList<K>{K::copy, K::selectAll}));
    EXPECT_EQ(kinds({{K::cut}}), (QList<K>{K::cut}));
}

TEST_F(TestWindow, TextFieldMenuShowsTheFieldsEntriesAndActsOnRelease)
{
    showWindow();
    QApplication::clipboard()->setText("剪贴板");
    auto *field = new QLineEdit(&window);
    field->setGeometry(10, 10, 300, 30);
    CustomDesktopTextSelectionToolbar::install(field);
    field->show();
    field->setText("你好世界");
    field->setSelection(0, 2);
    click(centreOf(field), Qt::RightButton);
    auto *menu = CustomDesktopTextSelectionToolbar::openMenu(field);
    ASSERT_NE(menu, nullptr);
    QStringList labels;
    for (auto *button : menu->buttons()) {
        labels.append(button->label());
    }
    EXPECT_EQ(labels, (QStringList{"复制", "剪切", "粘贴", "全选"}));
    EXPECT_EQ(menu->width(), 180);
    EXPECT_EQ(menu->height(), 4 * 36);

    auto *copy = menu->buttons()[0];
    press(centreOf(copy));
    EXPECT_EQ(copy->contentColor(), QColor::fromRgba(0x80FFFFFF));
    EXPECT_EQ(QApplication::clipboard()->text(), "剪贴板"); // nothing runs before the release
    release(centreOf(copy));
    EXPECT_EQ(QApplication::clipboard()->text(), "你好");
    EXPECT_EQ(CustomDesktopTextSelectionToolbar::openMenu(field), nullptr);

    // A field that offers nothing shows no menu.
    QApplication::clipboard()->clear();
    field->clear();
    field->setReadOnly(true);
    click(centreOf(field), Qt::RightButton);
    EXPECT_EQ(CustomDesktopTextSelectionToolbar::openMenu(field), nullptr);
}

TEST(TextSelectionToolbar, MenuStaysInsideThePaddedWindowArea)
{
    const QSize window(800, 600);
    EXPECT_EQ(CustomDesktopTextSelectionToolbar::place(window, QPoint(100, 100), QSize(180, 144)), QPoint(100, 100));
    EXPECT_EQ(CustomDesktopTextSelectionToolbar::place(window, QPoint(700, 550), QSize(180, 144)), QPoint(612, 448));
    EXPECT_EQ(CustomDesktopTextSelectionToolbar::place(window, QPoint(0, 0), QSize(180, 144)), QPoint(8, 8));
}
