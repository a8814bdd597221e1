/*
 * Sizes and unfolds two kinds of text bubble, sentences and tips. Both work out the final size
 * from the length of the text, place the pointer for that size at once and let the box grow. The
 * text appears when the growth is complete, so it is not seen spilling out of a narrow box.
 */
#include "game/stage/teaching/teaching_bubbles.h"

#include "engine/ui/text/text.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/profile/player_info_store.h"

namespace game::bubbles {

using engine::Node;
using engine::Rect;

namespace {

// Widths are those of one Chinese character.
constexpr float sentenceCharacterWidth = 25;
constexpr float sentencePadding = 50;
constexpr float sentenceHeight = 50;
constexpr float sentenceSeconds = 0.4f;
constexpr float fingerY = -30;

constexpr float tipCharacterWidth = 20;
constexpr float tipPadding = 25;
constexpr float tipLineLength = 12;
constexpr float oneLineHeight = 45;
constexpr float twoLineHeight = 68;
constexpr float tipSeconds = 0.6f;

// Two letters take about the room of one Chinese character.
float LengthOf(const std::string& text) {
    // Characters are counted because a Chinese one takes several bytes in UTF-8. The halving drops
    // a remainder: nine letters count as 4.
    const size_t count = engine::CountCharacters(text);
    return static_cast<float>(PlayerInfoStore::Language() == LanguageType::English ? count / 2 : count);
}

engine::Tween Grow(Node& box, engine::Vec2 size, float seconds) {
    // An earlier growth of the same box is stopped, or both would set its size.
    engine::Tween::KillOf(box);
    return engine::tween::Resize(*box.Get<Rect>(), size, seconds);
}

}  // namespace

void SetText(Node& bubble, const std::string& text) {
    bubble.At<engine::Text>("BG/content")->SetText(text);
}

void UnfoldSentence(Node& bubble, const std::string& text) {
    // Ten Chinese characters give 10 * 25 + 50 = 300. There is no upper limit, as a sentence stays
    // on one line.
    const float width = LengthOf(text) * sentenceCharacterWidth + sentencePadding;
    const auto content = bubble.At("BG/content");
    SetText(bubble, text);
    bubble.SetActive(true);
    content->SetActive(false);
    bubble.At("finger")->SetLocalPosition({width / 2, fingerY, 0});
    Grow(bubble, {width, sentenceHeight}, sentenceSeconds).OnComplete([content] {
        content->SetActive(true);
    });
}

void FoldTip(Node& bubble) {
    // A growth still under way would otherwise complete later and switch the arrow back on.
    engine::Tween::KillOf(*bubble.At("BG"));
    bubble.At("BG")->SetActive(false);
    bubble.At("arrow")->SetActive(false);
}

void UnfoldTip(Node& bubble, const std::string& text) {
    // Eight characters give a box of 185 by 45. From twelve on the width stays at 265 and the
    // height is that of two lines, 68.
    const float length = std::min(LengthOf(text), tipLineLength);
    const engine::Vec2 size(length * tipCharacterWidth + tipPadding,
                            length < tipLineLength ? oneLineHeight : twoLineHeight);
    const auto box = bubble.At("BG");
    const auto content = box->At("content");
    const auto arrow = bubble.At("arrow");
    SetText(bubble, text);
    box->SetActive(true);
    // Starting at no width but the height of one line makes the tip unfold sideways.
    box->Get<Rect>()->SetSizeDelta({0, oneLineHeight});
    content->SetActive(false);
    arrow->SetLocalPosition({(size.x + tipPadding) / 2, 0, 0});
    Grow(*box, size, tipSeconds).OnComplete([content, arrow] {
        content->SetActive(true);
        arrow->SetActive(true);
    });
}

}  // namespace game::bubbles
