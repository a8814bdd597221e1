#pragma once

#include "nvvideo/outlet.h"

namespace nvvideo {

// What stands behind the functions that every link library exports. They are called from one thread.
class Drone {
public:
    virtual ~Drone() = default;

    virtual Outlet& Frames() = 0;
    virtual Outlet& Serial() = 0;

    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void StartVideo() = 0;
    virtual void StopVideo() = 0;

    virtual void EnableLink(bool enabled) = 0;
    virtual bool IsLinked() const = 0;
    virtual bool IsVideoStalled() const = 0;
};

// Each library defines this for its own drone.
Drone& TheDrone();

}  // namespace nvvideo
