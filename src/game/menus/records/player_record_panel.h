#pragma once

#include "engine/scene/event.h"
#include "game/core/ui/panel.h"

namespace game {

class MedalItem;
class PlayerRecordPanel;
enum class MedalType;

// One copy of the records panel. It hands its clicks to the panel, which passes them on to all three.
class PlayerRecordLogic : public CopyLogic<PlayerRecordLogic> {
public:
    void Init(const engine::Ref<PlayerRecordPanel>& panel);

private:
    void InitMedal(const engine::Ref<PlayerRecordPanel>& panel, MedalType type, std::string_view iconName);
    void InitData() const;
    void ShowTotal(std::string_view row, LanguageId name, std::string_view value) const;

    void OnDown(const MedalItem& medal) const;
    void OnUp(const MedalItem& medal) const;
    void OnDesc() const;

    engine::Ref<engine::Node> medalIcons;
    engine::Ref<engine::Node> toolTip;
};

// The player's lifetime totals and six medals, with a second page on the way to each medal's next level.
// Holding a medal tells what it was earned for. The values are those of the moment it was built.
class PlayerRecordPanel : public Panel<PlayerRecordPanel> {
public:
    static constexpr auto templatePath = "GameUI/PlayerRecordPanel";

    // Both also tell the main menu that its second page is gone.
    static void Closed();
    static void Clear();

    void OnExitClick() const { OnExit.Raise(); }
    void OnShareClick() const { OnShare.Raise(); }
    void OnClickDown(const MedalItem& medal) const { OnDown.Raise(medal); }
    void OnClickUp(const MedalItem& medal) const { OnUp.Raise(medal); }
    void OnExplain() const { OnDesc.Raise(); }

    engine::Event<> OnExit;
    engine::Event<> OnShare;
    engine::Event<const MedalItem&> OnDown;
    engine::Event<const MedalItem&> OnUp;
    engine::Event<> OnDesc;

private:
    void OnInit() override { copies.Attach(GetNode(), instance); }

    LayoutCopies<PlayerRecordLogic> copies;
};

}  // namespace game
