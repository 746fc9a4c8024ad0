/*
 * Collects what the log writes through a LogTap and checks that a short line and one with a
 * 700-letter word arrive whole and in order.
 */
#include "engine/base/log.h"

#include <string>
#include <vector>

#include "support/matchers.h"

namespace engine {
namespace {

TEST(Log, WritesShortAndLongLinesWhole) {
    std::vector<std::string> lines;
    const LogTap tap([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    const std::string longWord(700, 'w');
    LogInfo("{} {}", "short", 1);
    LogError("long {}", longWord);
    EXPECT_THAT(lines, testing::ElementsAre("short 1", "long " + longWord));
}

}  // namespace
}  // namespace engine
