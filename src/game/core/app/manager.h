#pragma once

#include "engine/scene/node.h"

namespace game {

// The base of the managers that Main creates: one component each, alive for the whole run, behind static
// functions that do nothing or answer an empty value until it exists.
template <class Derived>
class Manager : public engine::Component {
public:
    static engine::Ref<Derived> GetInstance() { return instance; }

    // Start-up goes on once this is true of every manager.
    static bool IsInited() { return instance && isInited; }

protected:
    void BecomeInstance() { instance = static_cast<Derived*>(this); }
    void BecomeReady() {
        BecomeInstance();
        isInited = true;
    }

    static inline engine::Ref<Derived> instance;
    static inline bool isInited = false;
};

}  // namespace game
