#include "engine/scene/log.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& entry : Log::Take()) texts.push_back(entry.text);
    return texts;
}

// How many faults lines of the log stand for: each itself, and those it says were left out.
int FaultsTold(const std::vector<std::string>& lines) {
    int told = 0;
    for (const std::string& line : lines) {
        int leftOut = 0;
        if (line.ends_with("left out)")) std::sscanf(line.c_str() + line.rfind('('), "(%d more", &leftOut);
        told += 1 + leftOut;
    }
    return told;
}

// Texts that differ in more than their numbers, such as messages for many different objects, are still
// written no more than a few a second.
TEST(RepeatingLog, ManyKindsOfFaultAreLimitedTooAndNoneIsForgotten) {
    double seconds = 0;
    Log::UseRepeatClock([&] { return seconds; });
    constexpr int kinds = 500;
    for (int round = 0; round < 10; ++round, seconds += 0.1) {
        for (int kind = 0; kind < kinds; ++kind) {
            Log::Repeating(Log::Level::Warning, "no object " + std::string(1 + kind / 26, 'a' + kind % 26));
        }
    }
    const std::vector<std::string> written = Texts();
    EXPECT_LE(written.size(), 100U);
    seconds += 5;
    const std::vector<std::string> owed = Texts();
    EXPECT_THAT(owed, Contains(HasSubstr("of other kinds left out")));
    EXPECT_EQ(FaultsTold(written) + FaultsTold(owed), 10 * kinds);
    Log::UseRepeatClock({});
}

}  // namespace
}  // namespace engine
