#pragma once

#include <gmock/gmock.h>

#include "support/driver.h"
#include "support/engine_names.h"

namespace support {

// A test with a Driver. It fails if the game logs an error or an exception that the test has not taken, up to
// and including the quit.
class GameTest : public testing::Test, public Driver {
protected:
    // What has gone wrong since the last call.
    static std::vector<std::string> TakeErrors() {
        std::vector<std::string> texts;
        for (const engine::Log::Entry& entry : engine::Log::Take()) {
            if (entry.level != engine::Log::Level::Warning) texts.push_back(entry.text);
        }
        return texts;
    }

    // Exactly one thing has gone wrong, and its text contains `part`.
    static void ExpectError(const std::string& part) {
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(part)));
    }

    ~GameTest() override {
        Quit();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty())
            << "the game logged errors that the test did not expect";
    }
};

}  // namespace support
