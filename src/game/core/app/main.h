#pragma once

#include "engine/scene/component.h"

namespace game {

// Where the game begins. It stands in the first scene, creates the managers, waits until all of them are
// ready and then sets off EventHook's start-up chain, once. When the application quits it saves the profile.
class Main : public engine::Component {
public:
    static constexpr int targetFrameRate = 80;

    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;

    void OnInitFinished();

private:
    void InitManagers();
    template <class T>
    void AddModule(const char* name);

    bool isInited = false;
};

}  // namespace game
