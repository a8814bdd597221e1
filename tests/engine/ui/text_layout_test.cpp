/*
 * Lays text out, directly or through a label, and checks its line breaks, colour tags and
 * shrinking. LinesOf turns placed letters back into lines, so breaks can be compared as plain
 * strings.
 */
#include <map>

#include "engine/ui/text/text.h"
#include "engine/ui/ui_test_base.h"

namespace engine {
namespace {

using TextLayoutTest = UiTest;
using Lines = std::vector<std::u32string>;

// The visible characters of each line.
Lines LinesOf(const TextLayout& layout) {
    std::map<float, std::u32string> byDepth;
    // Letters on one line share the same pen height, which serves as the key; it is negated so
    // that the top line sorts first. Spaces do not come back as letters, so "fly the" reads as
    // "flythe".
    for (const auto& letter : layout.Place(Vec2(0), Vec2(0))) byDepth[-letter.pen.y] += letter.character;
    Lines lines;
    for (const auto& [depth, line] : byDepth) lines.push_back(line);
    return lines;
}

TEST_F(TextLayoutTest, BreaksBetweenWordsAndChineseCharactersButNotBeforePunctuation) {
    const struct {
        std::string_view text;
        std::string_view justFits;
        Lines lines;
    } cases[] = {
        {"fly the gate", "fly the", {U"flythe", U"gate"}}, {"a\nb", "a b c", {U"a", U"b"}},
        {"0000000", "000", {U"000", U"000", U"0"}},        {"穿越光环", "穿越光", {U"穿越光", U"环"}},
        {"穿越光。环", "穿越光", {U"穿越", U"光。环"}},    {"\xE7\xA9 x", "wide enough", {U"\uFFFDx"}},
    };
    for (const auto& [text, justFits, lines] : cases) {
        TextLayout layout(text, {});
        // The width is measured from text that just fits, so the cases do not depend on the font's
        // widths. A long word with no place to break is cut where it must be. The full stop may
        // not begin a line, so it takes the character before it along. A broken UTF-8 sequence
        // becomes one replacement character.
        layout.Wrap(TextLayout(justFits, {}).Size().x);
        EXPECT_EQ(LinesOf(layout), lines) << text;
    }
}

TEST_F(TextLayoutTest, ColorRunsNestTakeNoRoomAndMalformedTagsShow) {
    const TextLayout layout("a<color=#00ff00ff>b<color=#f00>c</color>d</color>e", {});
    std::vector<std::optional<Color>> colors;
    for (const auto& letter : layout.Place(Vec2(0), Vec2(0))) colors.push_back(letter.color);

    const Color green{0, 1, 0, 1};
    // Closing the inner tag returns to the outer colour, and letters outside any tag have none of
    // their own. Six digits or three leave alpha at 1.
    EXPECT_THAT(colors, testing::ElementsAre(std::nullopt, green, Color{1, 0, 0, 1}, green, std::nullopt));
    EXPECT_EQ(layout.Size(), TextLayout("abcde", {}).Size());
    EXPECT_EQ(LinesOf(TextLayout("<color=#zz>a</color><color=", {})), Lines{U"<color=#zz>a</color><color="});
}

TEST_F(TextLayoutTest, ATextShrinksRatherThanBreakAWordOrOverflow) {
    Show(R"(<Node name="Label"><Rect size="120,60"/><Text size="30"/></Node>)");
    Text& label = At<Text>("Label");
    // Returns the layout by value, so word below is not changed by later texts.
    const auto shown = [&](std::string text) {
        label.SetText(std::move(text));
        return label.Layout();
    };

    EXPECT_EQ(shown("Go").Style().size, 30);
    const TextLayout word = shown("Checkpoints");
    EXPECT_EQ(word.LineCount(), 1);
    EXPECT_THAT(word.Size().x, testing::AllOf(testing::Gt(110), testing::Le(120.1f)));
    // The preferred width is that of the word at its full size of 30, not of the shrunken one.
    EXPECT_GT(label.PreferredWidth(), 140);
    // Shrinking stops at 15, however long the text is.
    EXPECT_EQ(shown(std::string(500, 'm')).Style().size, 15);
}

}  // namespace
}  // namespace engine
