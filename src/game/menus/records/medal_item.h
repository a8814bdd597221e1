#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/data/config/medal_data.h"

namespace game {

// A medal's row on the medal page: the level reached, the next one, its condition, and how near it is.
class MedalDescItem {
public:
    explicit MedalDescItem(engine::Ref<engine::Node> root) : root(std::move(root)) {}

    void Show(const Row<MedalDataItem>& data) const;

private:
    void ShowLevel(std::string_view side, const MedalDataItem& level) const;
    void ShowProgress(double ratio) const;

    engine::Ref<engine::Node> root;
};

// One medal in one copy of the records panel. Its level follows from the profile's matching total, which
// must be above the level's threshold, not just at it.
class MedalItem {
public:
    MedalItem(MedalType type, const engine::Ref<engine::Node>& icon, engine::Ref<engine::Node> description);

    // Of the level reached, in the profile's language.
    std::string LevelName() const;
    std::string LevelCondition() const;

    const std::string& IconName() const { return trans->Name(); }

private:
    void Refresh();

    MedalType type;
    engine::Ref<engine::Node> trans;
    Row<MedalDataItem> tableData;
    MedalDescItem descItem;
};

}  // namespace game
