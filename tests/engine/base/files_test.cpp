/*
 * Exercises file replacement, bounded reading and stored preferences against real temporary
 * folders. Failures are forced by a process limit on file size or by making one chosen system call
 * fail; the tests then check the error's text, the file's content and what else lies in the
 * folder. The rule behind them is that a reader finds either the whole old content or the whole
 * new one.
 */
#include "engine/base/files.h"

#include <chrono>
#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "engine/base/preferences.h"
#include "engine/base/task_pool.h"
#include "support/failing_calls.h"
#include "support/matchers.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

TEST(ReplaceFile, AWriteThatFailsPartWayLeavesTheOldFileAndNothingElse) {
    const TemporaryFolder folder;
    const Path file = folder.Write("deep/file", "old");

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit drops to eight bytes. The hard limit stays as it was, because an
    // unprivileged process could not raise it again.
    const rlimit tight{8, usual.rlim_max};
    // Crossing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const Result<> written = ReplaceFile(file, "far more than eight bytes");
    // The limit holds for the whole process, so it is lifted before the checks, whose own output
    // may go to a file.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(written.Reason(), testing::HasSubstr(file.string()));
    EXPECT_EQ(*ReadFile(file), "old");
    // One entry means that no half-written temporary file stayed beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    // A regular file cannot serve as a folder, so this fails before there is anything to write to.
    EXPECT_FALSE(ReplaceFile(file / "under_a_file", ""));
}

TEST(ReplaceFile, EachStepThatFailsLeavesOneWholeFileAndSaysSo) {
    struct Step {
        const char* call;
        int nth;
        const char* left;
    };
    // The folder is synced after the rename, so the new content is already in place when that fails.
    for (const auto& [call, nth, left] : {Step{"mkostemp", 0, "old"}, Step{"write", 0, "old"}, Step{"fsync", 0, "old"},
                                          Step{"rename", 0, "old"}, Step{"fsync", 1, "new"}}) {
        SCOPED_TRACE(testing::Message() << call << " " << nth);
        const TemporaryFolder folder;
        const Path file = folder.Write("file", "old");
        // Armed after the old file is written, so that setup cannot trip it. `nth` counts from
        // zero: fsync 0 is the new file's and fsync 1 the folder's.
        const FailingCall failing(call, folder.path, nth);
        const Result<> written = ReplaceFile(file, "new");
        // Confirms that the chosen call was reached, so the row does not pass on some other
        // failure.
        EXPECT_TRUE(failing.Failed());
        EXPECT_THAT(written.Reason(), testing::HasSubstr(file.string()));
        EXPECT_EQ(*ReadFile(file), left);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
    }
}

TEST(ReplaceFile, RemovesTheTemporaryFilesOfWritesCutShortInItsFolder) {
    const TemporaryFolder folder;
    // As a run that was killed left them, before this run wrote there.
    const auto leave = [&folder](const char* name, std::chrono::minutes age) {
        Path file = folder.path / name;
        // The unnamed stream closes at the end of this statement. Were it still open, its later
        // flush would overwrite the age set next.
        std::ofstream(file) << "part of a write";
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - age);
        return file;
    };
    // Removal takes both the exact name, a prefix and six characters, and enough age.
    const Path stale = leave(".writing-AbC123", std::chrono::minutes(5));
    // One that may still be under way, and others that only look alike.
    const Path kept[] = {leave(".writing-XyZ789", std::chrono::minutes(0)),
                         leave(".writing-AbC1234", std::chrono::minutes(5)),
                         leave("writing-AbC123", std::chrono::minutes(5))};
    ASSERT_TRUE(ReplaceFile(folder.path / "file", "new"));
    EXPECT_FALSE(std::filesystem::exists(stale));
    for (const Path& file : kept) EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

TEST(ReadFile, RefusesAFileLargerThanAnyOfItsKindUnread) {
    const TemporaryFolder folder;
    const Path file = folder.Write("file", "twelve bytes");
    // The limit is inclusive: twelve bytes pass at 12 and are refused at 11.
    EXPECT_EQ(*ReadFile(file, 12), "twelve bytes");
    EXPECT_THAT(ReadFile(file, 11).Reason(), testing::HasSubstr(file.string()));
}

TEST(Preferences, OutliveTheRunAndSurviveDamage) {
    TaskPool pool;
    const TemporaryFolder folder;
    const Path file = folder.path / "preferences.json";
    // Each line builds its own Preferences, so the value read next has come through the file.
    Preferences(file).Set("volume", 0.3f);
    EXPECT_EQ(Preferences(file).GetFloat("volume"), 0.3f);
    // A value of another kind counts as missing and gives the fallback.
    EXPECT_EQ(Preferences(file).GetText("volume", "other kind"), "other kind");

    // Text that breaks off is treated as having no entries, and does not stop the program.
    folder.Write("preferences.json", "{\"volume\": ");
    EXPECT_FALSE(Preferences(file).Has("volume"));
}

}  // namespace
}  // namespace engine
