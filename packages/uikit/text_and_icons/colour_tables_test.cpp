#include "uikit/buttons/button.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/text_and_icons/asset_paths.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace ui;

namespace {

struct TextCase {
    const char *name;
    FixedTextProps props;
    QRgb expected;
};

FixedTextProps text(std::initializer_list<bool FixedTextProps::*> flags, std::optional<ButtonTextType> type = {})
{
    FixedTextProps props{.text = "文本", .style = app_theme::AppTextStyle::of(14, 400, 0xFF123456)};
    for (auto flag : flags) {
        props.*flag = true;
    }
    props.buttonTextType = type;
    return props;
}

using P = FixedTextProps;

} // namespace

TEST(FixedTextColourTable, StateStylesAndButtonTextTypes)
{
    const std::vector<TextCase> cases = {
        {"normal keeps the base colour", text({}), 0xFF123456},
        {"disabled beats pressed", text({&P::disabled, &P::pressed}), 0x80FFFFFF},
        {"error", text({&P::error, &P::hovering}), 0xFFDD3131},
        {"pressed", text({&P::pressed}), 0x80FFFFFF},
        {"hovering beats selected", text({&P::hovering, &P::selected}), 0xFFEEEEEE},
        {"selected", text({&P::selected}), 0xFFEEEEEE},
        {"warning normal", text({&P::warning}), 0xFFDD3131},
        {"warning hovering", text({&P::warning, &P::hovering}), 0xFFFF534A},
        {"warning pressed", text({&P::warning, &P::pressed}), 0xFFBF021C},
        {"warning disabled via state styles", text({&P::warning, &P::disabled}), 0x80FFFFFF},
        {"warning disabled with a type", text({&P::warning, &P::disabled}, ButtonTextType::cancelButtonType), 0xFFDD3131},
        {"warning selected with a type", text({&P::warning, &P::selected}, ButtonTextType::confirmButtonType), 0xFFBF021C},
        {"confirm disabled", text({&P::disabled}, ButtonTextType::confirmButtonType), 0x66000000},
        {"confirm pressed", text({&P::pressed, &P::hovering}, ButtonTextType::confirmButtonType), 0xFF1D579D},
        {"confirm hovering", text({&P::hovering}, ButtonTextType::confirmButtonWithGrayDisableType), 0xFF86C3F4},
        {"confirm normal", text({}, ButtonTextType::confirmButtonType), 0xFF4FA1ED},
        {"light cancel hovering", text({&P::hovering}, ButtonTextType::lightCancelButtonType), 0xFF000000},
        {"light cancel pressed", text({&P::hovering, &P::pressed}, ButtonTextType::lightCancelButtonType), 0x66000000},
        {"setting selected", text({&P::selected}, ButtonTextType::settingButtonType), 0xFFEEEEEE},
        {"setting selected but disabled", text({&P::selected, &P::disabled}, ButtonTextType::settingButtonType), 0x80FFFFFF},
        {"cancel normal", text({}, ButtonTextType::cancelButtonType), 0x80FFFFFF},
        {"cancel hovering", text({&P::hovering}, ButtonTextType::cancelButtonType), 0xFFEEEEEE},
        {"light colour pressed", text({&P::pressed}, ButtonTextType::lightColorButtonType), 0x80FFFFFF},
        {"light colour disabled", text({&P::pressed, &P::disabled}, ButtonTextType::lightColorButtonType), 0xFFEEEEEE},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FixedText::getCurrentTextStyle(c.props).color.rgba(), c.expected) << c.name;
    }
}

TEST(FixedTextLayout, RowHeightAndBaseline)
{
    const FixedTextProps noHeight{.text = "文本", .style = app_theme::AppTextStyle::standard()};
    EXPECT_EQ(FixedText::rowHeight(noHeight), 22);
    EXPECT_EQ(FixedText::baselineOf(noHeight), 14);
    EXPECT_EQ(FixedText::rowHeight({.style = app_theme::AppTextStyle{}}), 22);
    const struct {
        qreal height;
        qreal baseline;
    } rows[] = {{26, 18}, {28, 19}, {32, 22}, {36, 26}, {48, 36}, {72, 56}, {80, 71}};
    for (const auto &row : rows) {
        EXPECT_EQ(FixedText::calculateBaselineOffsetFromHeight(row.height), row.baseline) << row.height;
    }
}

TEST(FixedTextLayout, LongSingleLineEndsInAnEllipsis)
{
    const QString text = QStringLiteral("一段非常非常长的频道名称会被截断");
    FixedTextProps props{.text = text, .width = 60, .maxLines = 1};
    props.ellipsis = true;
    const auto render = [](const FixedTextProps &shown) {
        FixedText widget(shown);
        widget.resize(60, 22);
        return widget.grab().toImage();
    };
    const QImage elided = render(props);
    EXPECT_EQ(FixedText(props).sizeHint().width(), 60);
    ASSERT_FALSE(elided.isNull());
    FixedTextProps clipped = props;
    clipped.ellipsis = false;
    EXPECT_NE(elided, render(clipped));
    // The drawn line is a start of the text followed by "…".
    bool found = false;
    for (qsizetype kept = 0; kept < text.size() && !found; ++kept) {
        FixedTextProps literal = clipped;
        literal.text = text.left(kept) + QChar(0x2026);
        found = render(literal) == elided;
    }
    EXPECT_TRUE(found);
}

namespace {

struct IconCase {
    const char *name;
    FixedIconProps props;
    QRgb expected;
};

FixedIconProps icon(IconColorType type, std::initializer_list<bool FixedIconProps::*> flags)
{
    FixedIconProps props{.source = "assets/vectors/copy.svg", .colorType = type, .baseColor = QColor::fromRgba(0xFF112233)};
    for (auto flag : flags) {
        props.*flag = true;
    }
    return props;
}

using I = FixedIconProps;

} // namespace

TEST(FixedIconColourTable, GroupsByState)
{
    const std::vector<IconCase> cases = {
        {"normal default is the base", icon(IconColorType::normal, {}), 0xFF112233},
        {"normal hover", icon(IconColorType::normal, {&I::hover}), 0xFFEEEEEE},
        {"normal pressed", icon(IconColorType::normal, {&I::hover, &I::pressed}), 0x80FFFFFF},
        {"selected beats pressed", icon(IconColorType::normal, {&I::selected, &I::pressed}), 0xFFEEEEEE},
        {"disabled beats everything", icon(IconColorType::confirm, {&I::disabled, &I::selected}), 0x80FFFFFF},
        {"error hover", icon(IconColorType::error, {&I::hover}), 0xFFFF534A},
        {"confirm pressed", icon(IconColorType::confirm, {&I::pressed}), 0xFF4FBA07},
        {"search selected", icon(IconColorType::search, {&I::selected}), 0xFF282828},
        {"search close default", icon(IconColorType::searchClose, {}), 0xFF303030},
        {"checked default", icon(IconColorType::checked, {}), 0xFF4FA1ED},
        {"checked selected keeps its default", icon(IconColorType::checked, {&I::selected}), 0xFF4FA1ED},
        {"fixed ignores hover", icon(IconColorType::fixed, {&I::hover}), 0xFF112233},
        {"error flag beats fixed", icon(IconColorType::fixed, {&I::error, &I::pressed}), 0xFFBF021C},
        {"switch toggle hover", icon(IconColorType::switchToggle, {&I::hover}), 0xFFA3E8F2},
        {"microphone selected", icon(IconColorType::microphone, {&I::selected}), 0xFFDCDCDC},
        {"light dialog hover", icon(IconColorType::lightDialogIconButton, {&I::hover}), 0xFF000000},
        {"dark dialog default", icon(IconColorType::darkDialogIconButton, {}), 0xFFB8B8B8},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FixedIcon::color(c.props).rgba(), c.expected) << c.name;
    }
    EXPECT_EQ(toString(IconColorType::normal), QStringLiteral("IconColorType.normal"));
}

TEST(FixedIconTest, StateImagesPickSiblingFilesAndDrawUntinted)
{
    FixedIconProps props{.source = "assets/vectors/mixer/radio_checked.svg", .stateImages = true};
    EXPECT_EQ(FixedIcon::stateSource(props), props.source);
    props.hover = true;
    EXPECT_EQ(FixedIcon::stateSource(props), QStringLiteral("assets/vectors/mixer/radio_checked.svg.hovering.svg"));
    props.hover = false;
    props.disabled = true;
    EXPECT_EQ(FixedIcon::stateSource(props), QStringLiteral("assets/vectors/mixer/radio_checked.svg.pressed.svg"));
    EXPECT_FALSE(FixedIcon::colorFilter(props).has_value());
    EXPECT_TRUE(AssetPaths::exists(FixedIcon::stateSource(props)));
}

TEST(FixedIconTest, HoverBackgroundRadiusAndColours)
{
    FixedIconProps props{.source = "assets/vectors/copy.svg", .size = 16, .hover = true, .hoverBackground = true};
    EXPECT_EQ(FixedIcon::radiusForSize(16), 3);
    EXPECT_EQ(FixedIcon::backgroundColor(props).rgba(), 0x1AFFFFFFu);
    props.pressed = true;
    EXPECT_EQ(FixedIcon::backgroundColor(props).rgba(), 0x0DFFFFFFu);
    props.size.reset();
    EXPECT_EQ(FixedIcon::backgroundColor(props).alpha(), 0);
    const std::pair<qreal, qreal> radii[] = {{13, 2}, {19, 3}, {23, 4}, {31, 6}, {41, 8}, {45, 10}, {46, 12}};
    for (const auto &[size, radius] : radii) {
        EXPECT_EQ(FixedIcon::radiusForSize(size), radius) << size;
    }
}

TEST(FixedIconTest, EmptySourceIsRefused)
{
    EXPECT_THROW(FixedIcon(FixedIconProps{}), FixedIconSrcMissingError);
}

TEST(FixedIconTest, TintReplacesTheDrawingsColours)
{
    const QImage image = IconPainter::render("assets/vectors/chat/more.svg", QSizeF(20, 20), BoxFit::none,
                                             QColor::fromRgba(0xFFFF534A));
    // The middle dot of the "more" glyph.
    EXPECT_EQ(image.pixelColor(10, 10).rgba(), 0xFFFF534Au);
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
}

namespace {

struct ButtonCase {
    ButtonType type;
    bool selected;
    const char *drive; // "", "hover", "press"
    QRgb background;
    QRgb label;
};

} // namespace

TEST(ButtonColours, PerTypeAndState)
{
    const std::vector<ButtonCase> cases = {
        {ButtonType::colorPrimaryCircleButton, false, "", 0xFF4FA1ED, 0xFFEEEEEE},
        {ButtonType::colorPrimaryCircleButton, false, "hover", 0xFF86C3F4, 0xFFEEEEEE},
        {ButtonType::colorPrimarySquareButton, false, "press", 0xFF1D579D, 0xFFEEEEEE},
        {ButtonType::colorSecondarySquareButton, false, "hover", 0x33FFFFFF, 0xFFEEEEEE},
        {ButtonType::colorNormalDefaultSquareButton, false, "", 0x0D000000, 0xFF808080},
        {ButtonType::colorNormalDefaultSquareButton, true, "", 0xFF4FA1ED, 0xFFEEEEEE},
        {ButtonType::colorNormalDefaultSquareButton, true, "press", 0xFF1D579D, 0xFFEEEEEE},
        {ButtonType::colorLightNormalDefaultSquareButton, false, "hover", 0x00000000, 0xFF000000},
        {ButtonType::colorLightConfirmButton, false, "press", 0xFF1D579D, 0xFFEEEEEE},
    };
    for (const auto &c : cases) {
        QWidget window;
        auto *button = new Button({.text = "确定", .height = 32, .width = 80, .action = [] {}, .selected = c.selected,
                                   .type = c.type},
                                  &window);
        window.show();
        const std::string drive = c.drive;
        if (drive == "hover" || drive == "press") {
            QTest::mouseMove(button, button->rect().center());
        }
        if (drive == "press") {
            QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        }
        EXPECT_EQ(button->backgroundColor().rgba(), c.background) << toString(c.type).toStdString() << drive;
        EXPECT_EQ(button->labelColor().rgba(), c.label) << toString(c.type).toStdString() << drive;
        if (drive == "press") {
            QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
        }
    }
}

TEST(ButtonColours, PaintsTheBackgroundAndTheShape)
{
    Button pill({.text = "确定", .height = 32, .width = 80, .action = [] {}, .type = ButtonType::colorLightConfirmButton});
    Button square({.text = "确定", .height = 32, .width = 80, .action = [] {}, .type = ButtonType::colorPrimarySquareButton});
    EXPECT_EQ(pill.cornerRadius(), 16);
    EXPECT_EQ(square.cornerRadius(), 8);
    const QImage image = square.grab().toImage();
    EXPECT_EQ(image.pixelColor(6, 16).rgba(), 0xFF4FA1EDu); // left of the label, inside the fill
    EXPECT_NE(image.pixelColor(0, 0).rgba(), 0xFF4FA1EDu); // outside the rounded corner
}
