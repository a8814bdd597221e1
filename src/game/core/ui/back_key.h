#pragma once

#include "engine/scene/component.h"
#include "game/core/app/callback.h"

namespace game {

// Marks what the back key (Escape on the desktop) does while its node is shown: it presses the button that
// carries it, as a click would, or runs an action of its own. Of all that are shown, the one drawn last, that
// is the one on top, takes the key: the close button of the uppermost popup, or a question's "no".
//
//     button->Add<BackKeyTarget>();                     // the key presses this close button
//     GetNode().Add<BackKeyTarget>()->SetAction(Ask);   // a screen without one
class BackKeyTarget : public engine::Component {
public:
    void SetAction(Callback value) { action = std::move(value); }

    // Whichever is shown on top of the user interface takes the key. False when none is shown.
    static bool PressTopmost();

private:
    void Press() const;

    Callback action;
};

// Listens to the back key for the whole run.
class BackKey : public engine::Component {
public:
    void OnFrame() override;
};

}  // namespace game
