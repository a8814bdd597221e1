#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

// Plays keyframe clips on its node and that node's descendants, on game time, while it is enabled.
//
//     <Animator play="Idle">                     the clip that starts each time it is shown, if any
//         <Clip name="Idle" loop="true">
//             <Track path="Ring" property="rotation" times="0,2" values="0,0,0; 0,0,360"/>
//         </Clip>
//         <Clip name="Hit" next="Idle">          `next` follows when this one is over
//             <Track property="alpha" times="0,0.1,0.6" values="0; 1; 0" ease="smooth"/>
//         </Clip>
//     </Animator>
//
// The properties "position", "rotation", "scale" and "active" (1 or 0) are the node's. Any other goes to its
// components' SetAnimated; for "color" the values are colours. `ease` is linear, smooth, in or out.
class Animator : public Component {
public:
    void Load(const Properties& properties) override;

    // Starts the clip of that name from its beginning. An unknown name is logged.
    void Trigger(std::string_view clipName);
    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return playing != nullptr; }

    void SetSpeed(float factor) { speed = factor; }
    float Speed() const { return speed; }

    void OnShown() override;
    void OnHidden() override;
    void OnFrame() override;

private:
    struct Track {
        std::string path;
        std::string property;
        std::vector<float> times;
        std::vector<Vec4> values;
        Ease ease = Ease::Linear;

        static Track From(const Properties& properties);
        Vec4 ValueAt(float at) const;
        void ApplyTo(Node& target, float at) const;
    };

    struct Clip {
        std::string name;
        std::string next;
        bool loop = false;
        float seconds = 0;
        std::vector<Track> tracks;
    };

    void Apply();

    std::shared_ptr<const std::vector<Clip>> clips = std::make_shared<std::vector<Clip>>();
    std::string firstClip;
    const Clip* playing = nullptr;
    float time = 0;
    float speed = 1;
};

}  // namespace engine
