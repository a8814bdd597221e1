#pragma once

#include <functional>

#include "game/core/ui/layouts.h"
#include "game/core/ui/ui_component.h"

namespace game {

// The base of what drives one copy of a panel. It sits on the copy's node and knows the other two copies.
template <class Logic>
class CopyLogic : public UIComponent {
public:
    // Runs `function(copy, arguments...)`, which may be a member function, on the other two copies.
    template <class Function, class... Arguments>
    void ForRelatives(Function&& function, const Arguments&... arguments) const {
        std::invoke(function, *relative0, arguments...);
        std::invoke(function, *relative1, arguments...);
    }

    // The same on this copy and then on the other two.
    template <class Function, class... Arguments>
    void ForAllCopies(Function&& function, const Arguments&... arguments) {
        std::invoke(function, static_cast<Logic&>(*this), arguments...);
        ForRelatives(function, arguments...);
    }

    // The normal copy holds left and right; a goggle copy holds the normal one and the other eye.
    void SetRelativeLogic(engine::Ref<Logic> re0, engine::Ref<Logic> re1) {
        relative0 = std::move(re0);
        relative1 = std::move(re1);
    }

    UILogicType logicType = UILogicType::NormalPart;
    engine::Ref<Logic> relative0;
    engine::Ref<Logic> relative1;
};

// A panel's three copies with their logic, a CopyLogic. A loop over it visits normal, left and right.
//
//     copies.Attach(GetNode());
//     copies.ForEach(&ScoreLogic::ShowScore, score);
template <class Logic>
class LayoutCopies : public Layouts {
public:
    // Puts a linked Logic on each copy, calls `Init(arguments...)` of each, and shows the current layout.
    template <class... Arguments>
    void Attach(engine::Node& panel, const Arguments&... arguments) {
        AttachBelow(panel, "", arguments...);
        ShowCurrent();
    }

    // For a widget that each copy has at `path`. What is shown stays as it is.
    template <class... Arguments>
    void AttachBelow(engine::Node& panel, std::string_view path, const Arguments&... arguments) {
        Layouts::operator=(Layouts(panel));
        std::array made{std::make_unique<Logic>(), std::make_unique<Logic>(), std::make_unique<Logic>()};
        logics = {made[0].get(), made[1].get(), made[2].get()};
        Normal()->SetRelativeLogic(Left(), Right());
        Left()->SetRelativeLogic(Normal(), Right());
        Right()->SetRelativeLogic(Normal(), Left());
        for (const UILogicType type : allLogicTypes) {
            (*this)[type]->logicType = type;
            Root(type)->At(path)->Attach(std::move(made[static_cast<size_t>(type)]));
        }
        for (const auto& logic : logics) logic->Init(arguments...);
    }

    const engine::Ref<Logic>& operator[](UILogicType type) const { return logics[static_cast<size_t>(type)]; }
    const engine::Ref<Logic>& Normal() const { return logics[0]; }
    const engine::Ref<Logic>& Left() const { return logics[1]; }
    const engine::Ref<Logic>& Right() const { return logics[2]; }
    // The copy that leads in the current display mode: the normal one, or the left eye's.
    const engine::Ref<Logic>& Current() const { return IsGoggleMode() ? Left() : Normal(); }

    auto begin() const { return logics.begin(); }
    auto end() const { return logics.end(); }

    // Runs `function(copy, arguments...)`, which may be a member function, on every copy; on none before
    // they are attached or after they are destroyed.
    template <class Function, class... Arguments>
    void ForEach(Function&& function, const Arguments&... arguments) const {
        for (const auto& logic : logics) {
            if (logic) std::invoke(function, *logic, arguments...);
        }
    }

    // The same on the one or two copies of the current display mode.
    template <class Function, class... Arguments>
    void ForCurrent(Function&& function, const Arguments&... arguments) const {
        ForEach([&](Logic& logic) {
            if (IsCurrent(logic.logicType)) std::invoke(function, logic, arguments...);
        });
    }

private:
    std::array<engine::Ref<Logic>, 3> logics;
};

}  // namespace game
