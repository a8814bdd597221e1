/*
 * Draws hit points as a percentage and a segmented bar. UpdateHpValue turns away a maximum that
 * cannot be divided by, then has each copy run Show, which picks one of two styles, activates the
 * bar of that style, and sets its column count and sprites.
 */
#include "game/hud/widgets/hp_info_mgr.h"

#include "engine/ui/layout/grid_layout.h"
#include "game/core/constants/atlas_consts.h"
#include "game/core/helpers/logger.h"
#include "game/core/ui/gui_helper.h"

namespace game {

namespace {

constexpr int segmentCount = 20;

struct BarStyle {
    const char* path;
    const char* frame;
    const char* segment;
    const char* lastSegment;
};

constexpr BarStyle healthy{"Content/Normal", AtlasConsts::fighting_frame_xuetiao,
                           AtlasConsts::fighting_frame_xuetiao_2, AtlasConsts::fighting_frame_xuetiao_1};
constexpr BarStyle low{"Content/LowHp", AtlasConsts::fighting_frame_xuetiao_low,
                       AtlasConsts::fighting_frame_xuetiao_3, AtlasConsts::fighting_frame_xuetiao_4};

// Gives one segment the end sprite and resets all the others, which also wipes the end left by an
// earlier value. An index past the last child changes nothing.
void MarkSegment(const engine::Node& bar, int index, const BarStyle& style) {
    if (index >= bar.ChildCount()) return;
    for (int i = 0; i < bar.ChildCount(); ++i) {
        GuiHelper::ChangeSprite(bar.Child(i), AtlasConsts::fightingAtlas,
                                i == index ? style.lastSegment : style.segment);
    }
}

}  // namespace

// A craft row without hit points would have the bar divide by nothing; the bar stays as it was.
void HpInfoMgr::UpdateHpValue(int curHp, int maxHp) {
    if (maxHp <= 0)
        return Logger::LogError(fmt::format("HpInfoMgr UpdateHpValue maxHp = {} is not valid!", maxHp));
    ForAllCopies(&HpInfoMgr::Show, curHp, maxHp);
}

void HpInfoMgr::Show(int curHp, int maxHp) const {
    // Integer division rounds down, so 199 of 200 shows 99%, and 1 of 200 shows 0%.
    SetText("Percent", fmt::format("{}%", curHp * 100 / maxHp));

    // Also rounded down: 95 of 200 gives 9 segments and the low bar, while 100 of 200 gives 10 and
    // keeps the healthy one.
    const int segments = curHp * segmentCount / maxHp;
    const bool isLow = segments < segmentCount / 2;
    At(healthy.path)->SetActive(!isLow);
    At(low.path)->SetActive(isLow);

    const BarStyle& style = isLow ? low : healthy;
    GuiHelper::ChangeSprite(At("BG1"), AtlasConsts::fightingAtlas, style.frame);
    At<engine::GridLayout>(style.path)->SetConstraintCount(segments);
    // Nine segments put the end sprite at index 8; with none, the index is held at 0 instead of
    // -1.
    MarkSegment(*At(style.path), std::max(segments - 1, 0), style);
}

}  // namespace game
