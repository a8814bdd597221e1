/*
 * Plays a result as one sequence: conditions, done marks with their stars, then buttons. The
 * pieces are hidden while the sequence is being put together, not when their turn comes, so
 * nothing shows early. Play has to come after Load, which reads the paths of the pieces.
 */
#include "game/hud/panels/success_panel_ani.h"

#include <fmt/format.h>

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/hud/panels/stage_panels.h"

namespace game {

using engine::CanvasGroup;
using engine::Tween;
namespace tween = engine::tween;

namespace {

const engine::ComponentType<SuccessPanelAni> successPanelAniType("SuccessPanelAni");

using RowPaths = std::array<StagePanels::RowPath, SuccessPanelAni::starCount>;
// Each path holds the screen's x from and to, then the goggles' y from and to. In the goggles the
// conditions come to rest 29 apart, the done marks 42 apart.
constexpr RowPaths conditionPaths{{{500, 38, 230, -19}, {500, 38, 230, -48}, {500, 38, 230, -77}}};
constexpr RowPaths doneMarkPaths{{{200, -131, 550, 32}, {200, -131, 550, -10}, {200, -131, 550, -52}}};

constexpr float starFromY = 362;
constexpr float starToY = 59.1f;
constexpr float starFromScale = 4;
constexpr float starSeconds = 0.2f;
constexpr float buttonSeconds = 0.5f;

template <size_t count>
void ReadPaths(const engine::Properties& properties, std::string_view name,
               std::array<std::string, count>& paths) {
    // Names count from 1 and the array's size sets how many are read, so four buttons need btn1 to
    // btn4.
    for (size_t i = 0; i < count; ++i) {
        paths[i] = properties.Require<std::string>(fmt::format("{}{}", name, i + 1));
    }
}

}  // namespace

void SuccessPanelAni::Load(const engine::Properties& properties) {
    ReadPaths(properties, "content", contents);
    ReadPaths(properties, "eftDone", eftDones);
    ReadPaths(properties, "eftStar", eftStars);
    ReadPaths(properties, "btn", btns);
}

void SuccessPanelAni::Play(const std::vector<int>& doneList, bool isDiy) {
    Active(true);
    // InitTween indexes the list up to starCount, so any other length is logged and nothing is
    // played.
    if (doneList.size() != starCount) {
        return engine::Log::Error(fmt::format("star result array is wrong! length = {}", doneList.size()));
    }
    InitTween(doneList, isDiy);
}

void SuccessPanelAni::InitTween(const std::vector<int>& doneList, bool isDiy) {
    Reset();
    Tween sequence = Tween::Sequence(this);
    for (size_t i = 0; i < starCount; ++i) {
        sequence.Append(StagePanels::BringInRow(*At(contents[i]), conditionPaths[i]));
    }
    for (size_t i = 0; i < starCount && !isDiy; ++i) {
        sequence.Append(StagePanels::BringInRow(*At(eftDones[i]), doneMarkPaths[i]));
        // An unmet condition yields an empty tween, which is not appended, so the next mark
        // follows directly.
        if (const Tween fall = StarPlay(doneList[i] == 1)) sequence.Append(fall);
    }
    // With conditions of 1, 0, 1 the buttons begin after 2.2 seconds: six rows of 0.3 and two
    // stars of 0.2.
    AppendButtons(sequence, isDiy);
}

// A button that cannot be seen yet cannot be clicked either.
void SuccessPanelAni::Reset() {
    for (const std::string& path : btns) {
        At<CanvasGroup>(path)->SetAlpha(0);
        At<CanvasGroup>(path)->SetBlocksPointer(false);
    }
}

void SuccessPanelAni::AppendButtons(Tween sequence, bool isDiy) {
    if (isDiy) At(btns.back())->SetActive(false);
    for (const std::string& path : btns) {
        // A button hidden before Play gets no turn, and so leaves no gap of half a second.
        if (!At(path)->IsActive()) continue;
        const auto group = At<CanvasGroup>(path);
        // Clicks are let through as the button's fade begins, not when it ends.
        sequence.AppendCallback([group] { group->SetBlocksPointer(true); });
        sequence.Append(tween::Fade(*group, 1, buttonSeconds));
    }
}

Tween SuccessPanelAni::StarPlay(bool isMet) {
    for (const std::string& path : eftStars) {
        // Set activates the star at once, while the sequence is still being built, so the next
        // call finds the one after it. Conditions of 1, 0, 1 thus use the first star and then the
        // second, leaving no hole in the row.
        if (isMet && !At(path)->IsActive()) return Set(*At(path));
    }
    return {};
}

// A star waits within sight, so it stays clear until it falls.
Tween SuccessPanelAni::Set(engine::Node& star) {
    const auto group = star.GetOrAdd<CanvasGroup>();
    group->SetAlpha(0);
    // Only x comes from the template; the star falls from y 362 to 59.1 while it shrinks from four
    // times its size.
    star.SetLocalPosition({star.LocalPosition().x, starFromY, 0});
    star.SetLocalScale({starFromScale, starFromScale, 1});
    star.SetActive(true);
    return Tween::Sequence(&star)
        .Append(tween::MoveLocalY(star, starToY, starSeconds))
        .Join(tween::Scale(star, engine::Vec3(1), starSeconds))
        .Join(tween::Fade(*group, 1, starSeconds));
}

}  // namespace game
