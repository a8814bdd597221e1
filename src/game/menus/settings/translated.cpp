#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"
#include "engine/ui/text/text.h"
#include "game/data/profile/player_info_store.h"

namespace game {
namespace {

// Gives a caption that belongs to its template, and that no code sets, its Chinese wording. The language is
// the one in force when the template is built.
//
//     <Text text="Throttle"/><Translated chinese="油门"/>
class Translated : public engine::Component {
public:
    void Load(const engine::Properties& properties) override { properties.Read("chinese", chinese); }

    void OnAttached() override {
        if (PlayerInfoStore::Language() != LanguageType::Chinese || chinese.empty()) return;
        GetNode().At<engine::Text>("")->SetText(chinese);
    }

private:
    std::string chinese;
};

const engine::ComponentType<Translated> translatedType("Translated");

}  // namespace
}  // namespace game
