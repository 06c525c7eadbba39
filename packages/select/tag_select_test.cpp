#include "select/context_main_widget.h"
#include "select/tag_select.h"
#include "test_window.h"
#include "timing/durations.h"
#include "uikit/boxed_rows/boxed_icon.h"

#include <QLineEdit>

using namespace select_ui;
using select_test::TestWindow;

namespace {

struct Game {
    QString id;
    friend bool operator==(const Game &, const Game &) = default;
};
size_t qHash(const Game &game, size_t seed = 0)
{
    return ::qHash(game.id, seed);
}

using GameOption = TagSelectOption<Game>;

struct GamePicker : TestWindow {
    timing::ScopedTimeScale scale{0.05};
    TagSelect<Game> *picker = nullptr;
    QStringList selected;
    QStringList deleted;
    QStringList submitted;
    int cleared = 0;

    const QList<GameOption> options = {{{"1"}, "Apex Legends", true}, {{"2"}, "apex 手游", false},
                                       {{"3"}, "王者荣耀", false}};

    TagSelectConfig<Game> config(std::optional<GameOption> chosen, QList<GameOption> list = {})
    {
        return TagSelectConfig<Game>{.options = list.isEmpty() ? options : list,
                                     .onSelect = [this](const GameOption &o) { selected.append(o.label); },
                                     .onDelete = [this](const GameOption &o) { deleted.append(o.label); },
                                     .onSubmit = [this](const QString &text) { submitted.append(text); },
                                     .onClear = [this] { ++cleared; },
                                     .selected = std::move(chosen)};
    }
    void make(std::optional<GameOption> chosen = std::nullopt)
    {
        picker = new TagSelect<Game>(config(std::move(chosen)), &window);
        picker->setGeometry(40, 100, 300, 32);
        showWindow();
        QCoreApplication::processEvents(); // the chip and the entries arrive after the first frame
        QCoreApplication::processEvents();
    }
    [[nodiscard]] QStringList menuLabels() const
    {
        QStringList labels;
        if (picker->menu()->isOpen()) {
            for (auto *row : picker->menu()->firstLevel()->rows()) {
                labels.append(row->entry().name);
            }
        }
        return labels;
    }
    ~GamePicker() override { isContextMenuShow().setValue(false); }
};

} // namespace

TEST_F(GamePicker, WithoutAChoiceTheFieldIsEditableAndAChoiceMakesAChip)
{
    make();
    EXPECT_FALSE(picker->field()->isReadOnly());
    EXPECT_EQ(picker->field()->placeholderText(), "选择游戏");
    EXPECT_TRUE(picker->chips().isEmpty());
    picker->setConfig(config(options[2]));
    ASSERT_EQ(picker->chips().size(), 1);
    EXPECT_EQ(picker->chips()[0]->name(), "王者荣耀");
    EXPECT_TRUE(picker->field()->isReadOnly());
    EXPECT_EQ(picker->field()->placeholderText(), "");
    picker->field()->clearFocus();
    EXPECT_EQ(picker->lineColor(), QColor::fromRgba(0xFF404040));
    EXPECT_EQ(picker->textColor(), QColor::fromRgba(0xFF808080));
    // The chip's close icon asks the owner to clear.
    click(centreOf(picker->chips()[0]->closeIcon()));
    EXPECT_EQ(cleared, 1);
}

TEST_F(GamePicker, TypingFiltersTheMenuCaseSensitively)
{
    make();
    picker->field()->setFocus();
    QTest::keyClicks(picker->field(), "ap");
    ASSERT_TRUE(picker->menu()->isOpen());
    EXPECT_EQ(menuLabels(), QStringList{"apex 手游"});
    // A linked menu near the top opens downward from the field.
    EXPECT_EQ(picker->menu()->firstLevel()->y(), 100 + 32 - 4);
    EXPECT_EQ(picker->lineColor(), QColor::fromRgba(0xFFEEEEEE));
    QTest::keyClicks(picker->field(), "z");
    EXPECT_TRUE(menuLabels().isEmpty());
    EXPECT_FALSE(picker->menu()->firstLevel()->isVisible());
    picker->field()->clear();
    EXPECT_EQ(menuLabels(), (QStringList{"Apex Legends", "apex 手游", "王者荣耀"}));
}

TEST_F(GamePicker, ChoosingAnEntryReportsItAndOnlyDeletableEntriesCarryADeleteControl)
{
    make(options[2]);
    click(centreOf(picker->field()));
    ASSERT_TRUE(picker->menu()->isOpen());
    EXPECT_EQ(menuLabels().size(), 3); // read-only with a chip, still lists everything
    const auto rows = picker->menu()->firstLevel()->rows();
    EXPECT_NE(rows[0]->dismissControl(), nullptr);
    EXPECT_EQ(rows[1]->dismissControl(), nullptr);
    click(centreOf(rows[0]->dismissControl()));
    EXPECT_EQ(deleted, QStringList{"Apex Legends"});
    click(centreOf(picker->menu()->firstLevel()->rows()[1]));
    EXPECT_EQ(selected, QStringList{"apex 手游"});
    EXPECT_FALSE(picker->menu()->isOpen());
    EXPECT_EQ(picker->chips()[0]->name(), "王者荣耀"); // until the owner passes the new choice
    picker->setConfig(config(options[1]));
    EXPECT_EQ(picker->chips()[0]->name(), "apex 手游");
}

TEST_F(GamePicker, SubmittingKeepsLeadingBlanksAndDropsTrailingOnes)
{
    make();
    picker->field()->setFocus();
    picker->field()->setText("  新游戏  ");
    QTest::keyClick(picker->field(), Qt::Key_Return);
    picker->field()->setText("   ");
    QTest::keyClick(picker->field(), Qt::Key_Return);
    EXPECT_EQ(submitted, QStringList{"  新游戏"});
    picker->field()->clear();
    QTest::keyClicks(picker->field(), QString(21, QChar('x')));
    EXPECT_EQ(picker->field()->text().size(), 20);
}

TEST_F(GamePicker, EntriesAreRemadeOnlyWhenTheNumberOfOptionsChanges)
{
    make(options[0]);
    ASSERT_EQ(picker->menu()->allActions().size(), 3u);
    const auto firstId = picker->menu()->allActions()[0].id;
    QList<GameOption> renamed = options;
    renamed[0].label = "改名";
    picker->setConfig(config(options[0], renamed));
    QCoreApplication::processEvents();
    EXPECT_EQ(picker->menu()->allActions()[0].id, firstId);
    EXPECT_EQ(picker->menu()->allActions()[0].name, "Apex Legends");
    picker->setConfig(config(options[0], renamed.mid(0, 2)));
    QCoreApplication::processEvents();
    ASSERT_EQ(picker->menu()->allActions().size(), 2u);
    EXPECT_EQ(picker->menu()->allActions()[0].name, "改名");

    // Same value hash, new label: the old chip stays.
    GameOption relabelled = options[0];
    relabelled.label = "新名字";
    picker->setConfig(config(relabelled, renamed.mid(0, 2)));
    EXPECT_EQ(picker->chips()[0]->name(), "Apex Legends");
}

TEST_F(GamePicker, NearTheWindowBottomTheMenuOpensUpwardFromTheField)
{
    make();
    picker->setGeometry(40, 540, 300, 32);
    click(centreOf(picker->field()));
    ASSERT_TRUE(picker->menu()->isOpen());
    const QWidget *panel = picker->menu()->firstLevel();
    EXPECT_EQ(panel->geometry().bottom() + 1, 540 - 4);
    EXPECT_EQ(panel->width(), 300);
    // The linked panel follows its field.
    picker->move(40, 500);
    EXPECT_EQ(panel->geometry().bottom() + 1, 500 - 4);
}
