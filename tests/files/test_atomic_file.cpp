// Every writer writes whole or nothing: a full disk, a folder or a link in the
// target's place, a read-only folder or a kill mid-write never loses or
// half-writes the old file, and the reason given is the system's own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <quorrel/files/atomic_file.h>
#include <quorrel/files/gif_file.h>
#include <quorrel/files/grey_files.h>
#include <quorrel/files/image_files.h>
#include "tests/support/scratch_dir.h"

namespace quorrel {
namespace {

namespace fs = std::filesystem;

// No writer below produces this text, so finding it again proves the old file survived, and
// finding anything else proves it was replaced.
const std::string kOld = "the old file, which must survive\n";

// Builds a square whose neighbouring pixels always differ, so the picture has content at any side
// of 2 or more.
PackedRaster checker(int32_t side) {
    PackedRaster r(side, side);
    for (int32_t y = 0; y < side; ++y)
        for (int32_t x = 0; x < side; ++x) r.set(x, y, (x + y) % 2 == 0);
    return r;
}

// One of the project's writers, writing something of a given size.
struct Writer {
    const char* name;
    const char* file;  // the output's name, whose ending chooses the format
    // `side` scales the output: the tests pass 16 for an ordinary write and 400 for one that must
    // outgrow the file limit. The result is true on success, and `why` receives the reason for a
    // failure.
    std::function<bool(const std::string& path, int32_t side, std::string* why)> write;
};

void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }

const Writer kWriters[] = {
    {"Bytes", "out.cpp",
     [](const std::string& p, int32_t side, std::string* why) {
         // Side 16 gives 256 bytes and side 400 gives 160000. Both factors are cast first, so the
         // product is formed in size_t.
         return write_file_atomically(
             p, std::string(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 'x'), why);
     }},
    {"ThroughName", "out.txt",
     [](const std::string& p, int32_t side, std::string* why) {
         // Here the caller's function does the writing, under a name it is given. It has to open
         // `t`, not `p`, or the old file would be overwritten directly.
         return write_file_through(
             p,
             [side](const std::string& t) {
                 std::FILE* f = std::fopen(t.c_str(), "wb");
                 if (!f) return false;
                 const std::string bytes(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 'y');
                 const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
                 // fclose stands first so that the file is closed even after a short write. Its
                 // result counts too, since buffered bytes may reach the disk, and fail, only at
                 // this point.
                 return std::fclose(f) == 0 && ok;
             },
             why);
     }},
    {"FramePng", "out.png",
     [](const std::string& p, int32_t side, std::string* why) {
         return write_frame_file(p, checker(side), kPlainLook, why);
     }},
    {"FramePbm", "out.pbm",
     [](const std::string& p, int32_t side, std::string* why) {
         return write_frame_file(p, checker(side), kPlainLook, why);
     }},
    {"Pgm", "out.pgm",
     [](const std::string& p, int32_t side, std::string* why) {
         GreyImage g(side, side);
         // The cast wraps at 256, so pixel 7 gets 259 - 256 = 3. As 37 is odd, the 256 pixels of a
         // 16 x 16 image take every grey level once.
         for (std::size_t i = 0; i < g.levels.size(); ++i) g.levels[i] = static_cast<uint8_t>(i * 37);
         return write_pgm_file(p, g, why);
     }},
    {"Gif", "out.gif",
     [](const std::string& p, int32_t side, std::string* why) {
         const PackedRaster r = checker(side);
         const GifFrame frames[] = {{to_rgba(r.bits.data(), r.width, r.height, kPlainLook), 100}};
         return write_gif_file(p, frames, why);
     }},
};

class EveryWriter : public ::testing::TestWithParam<Writer> {
protected:
    ScratchDir dir;
    std::string target() const { return dir.file(GetParam().file); }
};

// Runs `body` in a child whose files may grow to only `file_limit` bytes, as
// on a full disk (EFBIG instead of ENOSPC): its result and reason come back.
std::pair<bool, std::string> write_in_child_with_file_limit(const std::function<bool(std::string*)>& body,
                                                            rlim_t file_limit) {
    int pipe_ends[2];
    // Callers expect a failed write, so a pipe that cannot be made answers true and fails the test
    // instead of passing for the failure they want.
    if (::pipe(pipe_ends) != 0) return {true, "no pipe"};
    // The size limit and the ignored signal belong to a process, so a child takes them and the
    // test runner keeps its own settings.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        // Going past this limit normally kills the process with SIGXFSZ. With the signal ignored
        // above, the write call returns the error EFBIG, which the writer can report.
        const rlimit limit{file_limit, file_limit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string why;
        // After reporting, the child leaves through _exit, so it neither goes on running the
        // parent's tests nor runs destructors for objects copied by the fork.
        const bool ok = body(&why);
        // The first character is the verdict and the rest the reason: a failure with "disk"
        // travels as "0disk" and is split again by the parent.
        const std::string message = (ok ? "1" : "0") + why;
        (void)!::write(pipe_ends[1], message.data(), message.size());
        ::_exit(0);
    }
    ::close(pipe_ends[1]);
    std::string message;
    char buffer[512];
    // Reading ends when no write end is left open, which is why the parent closed its own first.
    // Waiting for the child comes afterwards, so a long message cannot leave the child stuck on a
    // full pipe.
    for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Even a failure without a reason sends "0", so an empty message means the child ended before
    // reporting. It answers true for the same reason as the missing pipe.
    if (message.empty()) return {true, "the child said nothing"};
    return {message[0] == '1', message.substr(1)};
}

TEST_P(EveryWriter, WritesANewFileWithTheUsualModeAndNothingElse) {
    std::string why;
    ASSERT_TRUE(GetParam().write(target(), 16, &why)) << why;
    // The listing has to equal the one name, so a temporary left beside the output would fail
    // here.
    EXPECT_EQ(dir.listing(), GetParam().file);
    // The umask can be read only by setting it, so it is set to 0 for a moment and put back on the
    // next line.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With the common mask 022 this expects 0644: a temporary's private mode must not stay on the
    // finished file.
    EXPECT_EQ(fs::status(target()).permissions(), static_cast<fs::perms>(0666 & ~mask));
}

TEST_P(EveryWriter, AFolderInThePlaceOfTheFileIsRefusedAndKept) {
    fs::create_directory(target());
    std::string why;
    EXPECT_FALSE(GetParam().write(target(), 16, &why));
    EXPECT_NE(why.find("folder"), std::string::npos) << why;
    EXPECT_TRUE(fs::is_directory(target()));
    EXPECT_EQ(dir.listing(), GetParam().file);
}

TEST_P(EveryWriter, AFullDiskKeepsTheOldFileByteForByteAndSaysWhy) {
    dir.write(GetParam().file, kOld);
    // 512 bytes fit, the 400 x 400 output in any format does not (PNG and GIF
    // squeeze a checkerboard to about 2 KB).
    const auto [ok, why] =
        write_in_child_with_file_limit([&](std::string* w) { return GetParam().write(target(), 400, w); }, 512);
    EXPECT_FALSE(ok);
    EXPECT_NE(why.find("File too large"), std::string::npos) << why;
    // Compared inside EXPECT_TRUE, so a mismatch prints the short note and not the contents of a
    // binary file.
    EXPECT_TRUE(file_contents(target()) == kOld) << "the old file is kept byte for byte";
    EXPECT_EQ(dir.listing(), GetParam().file) << "no temporary left";
}

TEST_P(EveryWriter, ALinkToDevFullStaysAndTheReasonIsTheDisks) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    // /dev/full can be opened, but writes to it fail with ENOSPC. A writer that put a regular file
    // in the link's place would succeed in the scratch folder and fail this test.
    fs::create_symlink("/dev/full", target());
    std::string why;
    EXPECT_FALSE(GetParam().write(target(), 16, &why));
    EXPECT_NE(why.find("No space left on device"), std::string::npos) << why;
    EXPECT_TRUE(fs::is_symlink(target()));
    EXPECT_EQ(fs::read_symlink(target()), "/dev/full");
}

TEST_P(EveryWriter, ALinkIsFollowedTheFileItNamesReplacedAndTheLinkKept) {
    fs::create_directory(dir.path() / "real");
    dir.write("real/file", kOld);
    // A relative link is resolved from the folder it lies in, not from the working directory, so
    // the writer has to find real/file beside the link.
    fs::create_symlink("real/file", target());
    std::string why;
    ASSERT_TRUE(GetParam().write(target(), 16, &why)) << why;
    EXPECT_TRUE(fs::is_symlink(target()));
    // The link was still a link above, so new content here shows that the write went through it to
    // the file it names.
    EXPECT_NE(file_contents(dir.file("real/file")), kOld);
    // (listing() would show the link by what it points at.)
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path() / "real")) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"file"}) << "no temporary left beside the real file";
}

TEST_P(EveryWriter, AnExistingFileKeepsItsPermissions) {
    dir.write(GetParam().file, kOld);
    // 0640 differs from the 0644 a new file gets under the common umask 022, so a mode kept from
    // the old file can be told from a fresh one.
    fs::permissions(target(), static_cast<fs::perms>(0640));
    std::string why;
    ASSERT_TRUE(GetParam().write(target(), 16, &why)) << why;
    EXPECT_EQ(fs::status(target()).permissions(), static_cast<fs::perms>(0640));
    // Without this check, a writer that did nothing would also keep the permissions.
    EXPECT_NE(file_contents(target()), kOld);
}

TEST_P(EveryWriter, ANameAtTheFileNameLimitIsWritten) {
    const std::string ending = fs::path(GetParam().file).extension().string();
    // 255 bytes is the usual limit for one file name: for .png, 251 letters and 4 for the ending.
    // A temporary named by adding to the target's name would be too long.
    const std::string name = std::string(255 - ending.size(), 'n') + ending;
    std::string why;
    ASSERT_TRUE(GetParam().write(dir.file(name), 16, &why)) << why;
    EXPECT_EQ(dir.listing(), name);
}

TEST_P(EveryWriter, AMissingFolderIsTheSystemsReason) {
    std::string why;
    EXPECT_FALSE(GetParam().write(dir.file("missing/" + std::string(GetParam().file)), 16, &why));
    EXPECT_NE(why.find("No such file or directory"), std::string::npos) << why;
    // The missing folder must not be created on the way, so the listing stays empty.
    EXPECT_EQ(dir.listing(), "");
}

TEST_P(EveryWriter, AReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the full-disk case covers failure";
    dir.write(GetParam().file, kOld);
    // Mode 0555 forbids adding, renaming or removing entries, though the old file itself could
    // still be opened for writing. Overwriting it in place would therefore succeed and be caught.
    fs::permissions(dir.path(), static_cast<fs::perms>(0555));
    std::string why;
    EXPECT_FALSE(GetParam().write(target(), 16, &why));
    // Write permission comes back as soon as the writer has returned, so the folder's entries can
    // be removed again whatever the checks below find.
    fs::permissions(dir.path(), static_cast<fs::perms>(0755));
    EXPECT_NE(why.find("Permission denied"), std::string::npos) << why;
    EXPECT_EQ(file_contents(target()), kOld);
    EXPECT_EQ(dir.listing(), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Formats, EveryWriter, ::testing::ValuesIn(kWriters),
                         [](const auto& p) { return std::string(p.param.name); });

// A writer killed half-way through a large output: the old file is as it was
// and, the temporary having no name yet, nothing else is left in the folder.
TEST(AtomicFile, AKillMidWriteKeepsTheOldFileAndLeavesNothing) {
    ScratchDir dir;
    const std::string target = dir.write("big.png", kOld);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // The object lives only in the child, and SIGKILL runs no destructor, so nothing in the
        // program gets a chance to tidy up.
        AtomicFile file(target);
        // 64 << 20 is 64 MiB, enough that a good part of the output has been handed over before
        // the child reports.
        if (!file.open() || !file.write(std::string(64 << 20, 'z'))) ::_exit(1);
        (void)!::write(ready[1], "w", 1);
        ::pause();  // killed here, half-way: commit never comes
        ::_exit(2);
    }
    char c = 0;
    // The read waits for the child's byte, which is sent after the large write, so the kill cannot
    // come too early.
    ASSERT_EQ(::read(ready[0], &c, 1), 1) << "the child could not write its first half";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // Ending by the signal rules out the child's own exits with 1 or 2, so it was stopped while
    // the file was open and uncommitted.
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(file_contents(target), kOld);
    EXPECT_EQ(dir.listing(), "big.png");
}

TEST(AtomicFile, AWriteThatFailsPartWayReportsAtCommitAndKeepsTheOldFile) {
    ScratchDir dir;
    const std::string target = dir.write("x.pbm", kOld);
    const auto [ok, why] = write_in_child_with_file_limit(
        [&](std::string* w) {
            AtomicFile file(target);
            if (!file.open(w)) return false;
            // These first 1000 bytes fit under the limit of 4096. The results of the writes are
            // ignored on purpose, since the failure has to be remembered until commit.
            file.write(std::string(1000, 'a'));
            file.write(std::string(10000, 'b'));  // past the limit
            // A further write after the failed one must not clear or hide the first error.
            file.write("c");
            return file.commit(w);
        },
        4096);
    EXPECT_FALSE(ok);
    // The whole text is compared: it names the target the caller asked for, not a temporary, and
    // gives the system's reason.
    EXPECT_EQ(why, "could not write " + target + ": File too large");
    EXPECT_EQ(file_contents(target), kOld);
    EXPECT_EQ(dir.listing(), "x.pbm");
}

}  // namespace
}  // namespace quorrel
