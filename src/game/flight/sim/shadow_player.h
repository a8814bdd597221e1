#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Template;
}

namespace game {

// One lap as it was flown: a pose for each physics step.
struct ShadowRecord {
    explicit ShadowRecord(int circleIdx);

    std::vector<engine::Vec3> posPool;
    std::vector<engine::Vec3> rotPool;  // Euler angles
    int circleIdx;                      // the lap's number, from 1
};

// A ghost craft that flies a recorded lap again, one sample each physics step, and hides at its end.
class ShadowPlayer : public engine::Component {
public:
    // `idx` chooses the ghost's trail. Empty when the craft has no ghost model.
    static engine::Ref<ShadowPlayer> CreateNew(std::shared_ptr<const ShadowRecord> record, int idx);

    void StartPlay();
    void StopPlay();
    void OnPause(bool pause) { canPlay = !pause; }

    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    void Init(std::shared_ptr<const ShadowRecord> record, int idx);
    bool IsAtEnd() const { return frameIdx >= myRecord->posPool.size(); }
    void ShowSample();

    static inline std::shared_ptr<engine::Template> shadowMould;

    std::shared_ptr<const ShadowRecord> myRecord;
    bool canPlay = false;
    std::size_t frameIdx = 0;
};

}  // namespace game
