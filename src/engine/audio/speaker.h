#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/scene/world.h"

namespace engine {

// Makes playbacks audible. It opens the sound device and reads the clips on a thread of its own, so a
// sound never holds up a frame and a slow frame never interrupts the music. Without a device it is silent.
class Speaker : public System {
public:
    Speaker();
    ~Speaker() override;

    void Play(std::shared_ptr<const Playback> playback);

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::shared_ptr<const Playback>> waiting;
    bool closing = false;
    std::thread thread;  // last, so that it finds the rest made
};

}  // namespace engine
