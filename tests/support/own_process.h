#pragma once

#include <cstdio>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/log.h"

namespace support {

// The game starts only once in a process, so each further run of it needs a process of its own. Answers
// whether `run` returned true there. Call it before this process has started the game or any thread.
inline bool RunInOwnProcess(const std::function<bool()>& run) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        bool succeeded = false;
        engine::Guard([&] { succeeded = run(); });
        std::fflush(stdout);
        _exit(succeeded ? 0 : 1);
    }
    int status = -1;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace support
