// Gallery sheets of the menus, selects and value controls.
#include "gallery_controls.h"

#include "gallery_sheet.h"

#include "app_theme/light_dialog_theme_provider.h"
#include "dyn_mouse_scroll/dyn_mouse_scroll.h"
#include "dyn_mouse_scroll/scroll_controller.h"
#include "dyn_mouse_scroll/scroll_state.h"
#include "dyn_mouse_scroll/source_scroll_view.h"
#include "select/context_main_widget.h"
#include "select/picker_dialog.h"
#include "select/date_picker_dialog.h"
#include "select/time_picker_dialog.h"
#include "select/date_select.h"
#include "select/time_select.h"
#include "select/select.h"
#include "select/tag_select.h"
#include "select/text_selection_toolbar.h"
#include "timing/durations.h"
#include "uikit/value_controls/customer_switch.h"
#include "uikit/value_controls/gradient_slider.h"
#include "uikit/value_controls/radio_bar.h"
#include "uikit/value_controls/slider_with_buttons.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

using namespace select_ui;
using gallery::Drive;
using gallery::GallerySheet;

namespace {

QWidget *box(int width, int height)
{
    auto *widget = new QWidget;
    widget->setFixedSize(width, height);
    return widget;
}

std::vector<ContextMenuAction> sampleMenu()
{
    return {
        ContextMenuAction::make("个人资料"),
        ContextMenuAction::make("私信"),
        ContextMenuAction::withChildren({ContextMenuAction::make("语音频道一"), ContextMenuAction::make("语音频道二"),
                                         ContextMenuAction::make("语音频道三")},
                                        "调度到"),
        ContextMenuAction::divider(),
        ContextMenuAction::make("带说明的选项", {.hint = "鼠标悬停可看说明", .isSelected = true}),
        ContextMenuAction::disabled(),
        ContextMenuAction::make("删除好友", {.warning = true}),
    };
}

void settle()
{
    const auto until = QDeadlineTimer(300);
    while (!until.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void hoverRow(ContextMenuMixin *mixin, const QString &name, bool press = false)
{
    for (auto *row : mixin->firstLevel()->rows()) {
        if (row->entry().name == name) {
            if (press) {
                mixin->onTapDown(row->entry());
            } else {
                mixin->onHoverL1(row, row->entry(), ContextMenuMixin::kDefaultSecondLevelHeight);
            }
        }
    }
}

} // namespace

namespace gallery {

bool menuSheet(const QString &out)
{
    GallerySheet sheet("Context menus 右键菜单", {"dark, submenu", "light, pressed", "text field 文本框菜单"});
    auto *dark = box(420, 330);
    auto *light = box(260, 330);
    auto *text = box(240, 330);
    sheet.addRow("menus", {{dark, Drive::none}, {light, Drive::none}, {text, Drive::none}});
    sheet.adjustSize();
    sheet.show();
    QApplication::processEvents();

    auto *darkMenu = new ContextMenuMixin(dark);
    darkMenu->showContextMenu(QPointF(dark->mapTo(&sheet, QPoint(0, 0))), sampleMenu());
    QApplication::processEvents();

    auto *lightMenu = new ContextMenuMixin(light);
    auto lightEntries = std::vector<ContextMenuAction>{
        ContextMenuAction::make("低", {.isLight = true}),
        ContextMenuAction::make("中", {.isLight = true, .isSelected = true}),
        ContextMenuAction::make("高", {.isLight = true}),
        ContextMenuAction::make("自动", {.isLight = true}),
    };
    lightMenu->showContextMenu(QPointF(light->mapTo(&sheet, QPoint(0, 0))), lightEntries,
                               ContextMenuOptions{.isLight = true, .menuWidth = 200});
    QApplication::processEvents();
    hoverRow(lightMenu, "高", true);

    auto *field = new QLineEdit(text);
    field->setGeometry(0, 0, 200, 30);
    field->setText("选中的文字");
    field->selectAll();
    field->show();
    auto *toolbar = CustomDesktopTextSelectionToolbar::contextMenuBuilder(
        field, field->mapTo(&sheet, QPoint(0, 36)),
        {{TextEditingKind::cut, "剪切", {}}, {TextEditingKind::copy, "复制", {}}, {TextEditingKind::paste, "粘贴", {}},
         {TextEditingKind::selectAll, "全选", {}}});
    if (toolbar != nullptr && !toolbar->buttons().isEmpty()) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(toolbar->buttons()[1], &enter);
    }
    settle();
    hoverRow(darkMenu, "调度到"); // after the pointer's synthetic enter and leave events have settled
    QApplication::processEvents();
    const bool ok = sheet.save(out, "menus");
    darkMenu->dismissMenu();
    lightMenu->dismissMenu();
    return ok;
}

bool selectSheet(const QString &out)
{
    GallerySheet sheet("Selects 选择器", {"normal", "hovering", "disabled", "light"});
    const auto options = QList<Option<int>>{{1, "默认设备", {}, {}}, {2, "耳机 (USB Audio)", {}, "外接声卡"}, {3, "扬声器", {}, {}}};
    const auto make = [&](std::optional<int> value, bool enabled) {
        auto *select = new Select<int>(SelectConfig<int>{.options = options, .enabled = enabled, .value = value,
                                                         .placeholder = "未检测到设备"});
        select->setFixedSize(220, 38);
        return select;
    };
    auto *lightHost = new QWidget;
    lightHost->setFixedSize(240, 50);
    lightHost->setAutoFillBackground(true);
    QPalette palette = lightHost->palette();
    palette.setColor(QPalette::Window, Qt::white);
    lightHost->setPalette(palette);
    app_theme::LightDialogThemeProvider::apply(lightHost);
    auto *lightSelect = new Select<int>(SelectConfig<int>{.options = options, .value = 1}, lightHost);
    lightSelect->setGeometry(10, 6, 220, 38);
    lightSelect->setConfig(SelectConfig<int>{.options = options, .value = 1});
    auto *hovered = make(2, true);
    sheet.addRow("Select", {{make(1, true), Drive::none}, {hovered, Drive::none}, {make(1, false), Drive::none},
                            {lightHost, Drive::none}});
    sheet.addRow("placeholder", {{make(std::nullopt, true), Drive::none}});
    auto *date = new DateSelect(DateSelectConfig{.value = QDate(2024, 3, 7), .firstDate = QDate(2024, 1, 1)});
    date->setFixedSize(160, 38);
    auto *time = new TimeSelect(TimeSelectConfig{.value = QTime(9, 5)});
    time->setFixedSize(160, 38);
    auto *emptyDate = new DateSelect(DateSelectConfig{.firstDate = QDate(2024, 1, 1)});
    emptyDate->setFixedSize(160, 38);
    sheet.addRow("DateSelect / TimeSelect", {{date, Drive::none}, {time, Drive::none}, {emptyDate, Drive::none}});
    using Game = QString;
    auto *noGame = new TagSelect<Game>(TagSelectConfig<Game>{.options = {{"1", "王者荣耀", false}}});
    noGame->setFixedSize(220, 32);
    auto *withGame = new TagSelect<Game>(
        TagSelectConfig<Game>{.options = {{"1", "王者荣耀", false}}, .selected = TagSelectOption<Game>{"1", "王者荣耀", false}});
    withGame->setFixedSize(220, 32);
    auto *menuHost = box(240, 200);
    sheet.addRow("TagSelect", {{noGame, Drive::none}, {withGame, Drive::none}});
    sheet.addRow("open select", {{menuHost, Drive::none}});
    auto *open = new Select<int>(SelectConfig<int>{.options = options, .value = 2}, menuHost);
    open->setGeometry(0, 0, 220, 38);
    sheet.adjustSize();
    sheet.show();
    QApplication::processEvents();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(hovered->field(), &enter);
    open->showMenus();
    settle();
    const bool ok = sheet.save(out, "selects");
    open->menu()->dismissMenu();
    return ok;
}

bool valueControlSheet(const QString &out)
{
    GallerySheet sheet("Value controls 数值控件", {"normal", "hovering", "pressed", "other"});
    const auto radio = [](bool checked) {
        return new ui::RadioBar(ui::RadioBarProps{.checked = checked, .label = checked ? "自由发言" : "按键说话"});
    };
    sheet.addRow("RadioBar checked", {{radio(true), Drive::none}, {radio(true), Drive::hover}, {radio(true), Drive::press}});
    sheet.addRow("RadioBar unchecked",
                 {{radio(false), Drive::none}, {radio(false), Drive::hover}, {radio(false), Drive::press}});
    auto *lightSwitchHost = new QWidget;
    lightSwitchHost->setFixedSize(60, 30);
    lightSwitchHost->setAutoFillBackground(true);
    QPalette palette = lightSwitchHost->palette();
    palette.setColor(QPalette::Window, Qt::white);
    lightSwitchHost->setPalette(palette);
    app_theme::LightDialogThemeProvider::apply(lightSwitchHost);
    (new ui::CustomerSwitch(ui::CustomerSwitchProps{}, lightSwitchHost))->move(12, 5);
    sheet.addRow("CustomerSwitch on / off / disabled / light",
                 {{new ui::CustomerSwitch({.value = true}), Drive::none},
                  {new ui::CustomerSwitch({.value = false}), Drive::none},
                  {new ui::CustomerSwitch({.value = true, .disabled = true}), Drive::none},
                  {lightSwitchHost, Drive::none}});
    const auto slider = [](ui::GradientSliderProps props) {
        auto *host = box(220, 90);
        auto *s = new ui::GradientSlider(std::move(props), host);
        s->setGeometry(20, 45, 180, 20);
        return std::pair{host, s};
    };
    auto [volumeHost, volume] = slider({.min = 0, .max = 100, .value = 60, .width = 127, .innerRadius = 5,
                                        .label = QString("60")});
    auto [memberHost, member] = slider({.min = 0, .max = 1, .value = 0.3, .width = 156, .innerRadius = 0,
                                        .inactiveColor = QColor::fromRgba(0xFF606060), .label = QString("30%"),
                                        .bubblePosition = ui::CustomerShapeType::customerShapeTypeBottom,
                                        .bubbleOffset = -57});
    auto [limitHost, limit] = slider({.min = 1, .max = 100, .value = 20, .width = 180, .innerRadius = 5,
                                      .inactiveColor = QColor::fromRgba(0x33000000),
                                      .activeColor = QColor::fromRgba(0xFF4FA1ED),
                                      .thumbColor = QColor::fromRgba(0xFF4FA1ED),
                                      .innerColor = QColor::fromRgba(0xFF4FA1ED)});
    sheet.addRow("GradientSlider (bubble above, below, none)",
                 {{volumeHost, Drive::none}, {memberHost, Drive::none}, {limitHost, Drive::none}});
    auto *zoom = new ui::SliderWithButtons(ui::SliderWithButtonsProps{.value = 1.4});
    zoom->setFixedWidth(300);
    sheet.addWide("SliderWithButtons", zoom);
    sheet.addWide("SliderBlock (text mute)",
                  new ui::SliderBlock(ui::SliderBlockProps{.choices = {{"1小时", 3600, "1"}, {"1天", 86400, "2"},
                                                                       {"永久", 0, "3"}},
                                                           .selectedIndex = 1,
                                                           .width = 318,
                                                           .segmentHeight = 36}));
    sheet.addWide("SliderBlock (voice mute)",
                  new ui::SliderBlock(ui::SliderBlockProps{.choices = {{"10分钟", 600, "1"}, {"1小时", 3600, "2"},
                                                                       {"1天", 86400, "3"}, {"永久", 0, "4"}},
                                                           .selectedIndex = 0,
                                                           .width = 326,
                                                           .segmentHeight = 24}));
    auto *list = new dyn_mouse_scroll::DynMouseScroll(
        dyn_mouse_scroll::ScrollPhysics::clamping, 200, [](dyn_mouse_scroll::ScrollController &controller, auto) {
            auto *content = new QWidget;
            content->setFixedSize(300, 400);
            auto *column = new QVBoxLayout(content);
            for (int i = 1; i <= 8; ++i) {
                column->addWidget(new QLabel(QStringLiteral("第 %1 项").arg(i)));
            }
            auto *view = new dyn_mouse_scroll::SourceScrollView(content);
            controller.attach(view->verticalScrollBar());
            return view;
        });
    list->setFixedSize(320, 120);
    sheet.addWide("DynMouseScroll + SourceScrollView", list);
    sheet.adjustSize();
    sheet.show();
    QApplication::processEvents();
    // Bubbles show while the slider holds focus.
    volume->setFocus();
    QApplication::processEvents();
    const bool ok = sheet.save(out, "value_controls");
    member->clearFocus();
    limit->clearFocus();
    return ok;
}

bool pickerSheet(const QString &out)
{
    bool ok = true;
    for (const bool date : {true, false}) {
        GallerySheet sheet(date ? "Date picker 日期选择" : "Time picker 时间选择", {""});
        auto *area = box(520, 420);
        sheet.addRow("", {{area, Drive::none}});
        sheet.adjustSize();
        sheet.show();
        QApplication::processEvents();
        PickerDialog *dialog = nullptr;
        if (date) {
            dialog = DatePickerDialog::open(area, QDate(2024, 3, 7), QDate(2024, 3, 1), DateSelect::kLastDate, {});
        } else {
            dialog = TimePickerDialog::open(area, QTime(21, 5), {});
        }
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(dialog->confirmButton(), &enter);
        QApplication::processEvents();
        ok = sheet.save(out, date ? "date_picker" : "time_picker") && ok;
        dialog->cancel();
    }
    return ok;
}

} // namespace gallery
