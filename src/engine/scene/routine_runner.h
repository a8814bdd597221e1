#pragma once

#include <list>

#include "engine/scene/routine.h"
#include "engine/scene/world.h"

namespace engine {

// Keeps the running routines and resumes those whose wait is over. A stopped routine is only marked, and
// freed between frames, because it may be the very one that is running.
class RoutineRunner : public System {
public:
    void Start(Component& owner, Routine routine);
    void Stop(const Component& owner);

    void ResumeAfterUpdates() { ResumeDue(false); }
    void ResumeAtEndOfFrame() { ResumeDue(true); }
    void FreeEnded();

private:
    struct Running {
        Ref<Component> owner;  // empty once the routine has ended
        Routine routine;
    };

    void ResumeDue(bool atEndOfFrame);
    static void Resume(Running& entry);

    std::list<Running> running;
};

}  // namespace engine
