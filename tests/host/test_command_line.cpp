// The command line editor: what each byte does to the line and what Enter prints.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <quorrel/host/command_line.h>

namespace quorrel {

namespace {

// A private line and a captured output stream.
struct Editor {
    // Holds up to 255 characters and a closing zero; index is both the write position and the
    // length of the line.
    CommandLineBuffer buffer{};
    int32_t index = 0;
    char* data = nullptr;
    size_t size = 0;
    // open_memstream keeps the addresses of data and size and updates both on a flush or close.
    // Members are initialised in declaration order, so those two must stay declared above this
    // one.
    std::FILE* out = open_memstream(&data, &size);

    ~Editor() {
        // Close first: closing may still write to the memory and update data. The memory then
        // belongs to the caller, who frees it.
        std::fclose(out);
        std::free(data);
    }
    void feed(const std::vector<int>& bytes) {
        for (int b : bytes) {
            edit_command_line(buffer, index, b, out);
        }
    }
    void feed(const std::string& text) {
        for (char c : text) {
            // The cast keeps bytes above 127 positive where char is signed; otherwise 0xFF would
            // arrive as -1, the value of EOF.
            edit_command_line(buffer, index, static_cast<unsigned char>(c), out);
        }
    }
    // The editor flushes after each line, so the stream's buffer is current.
    std::string output() const { return std::string(data, size); }
    std::string line() const { return std::string(buffer); }
};

struct EditCase {
    const char* name;
    std::vector<int> bytes;
    std::string line;
    std::string output;
};
// The log names a case by its name, not by its bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class CommandLineEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(CommandLineEditing, GivesLineAndOutput) {
    const EditCase& c = GetParam();
    Editor e;
    e.feed(c.bytes);
    EXPECT_EQ(e.line(), c.line);
    // The index must follow the text through erasing and go back to 0 after Enter, or the next
    // byte would land in the wrong place.
    EXPECT_EQ(e.index, static_cast<int32_t>(c.line.size()));
    EXPECT_EQ(e.output(), c.output);
}

// In the first case the line goes a, ab, a, ac, and byte 10 prints it and empties it. Bytes 13 and
// 10 each count as Enter, so a CR LF pair prints a second, empty line. The case names become part
// of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineEditing,
    ::testing::Values(EditCase{"TypedWithBackspaceThenEnter", {'a', 'b', 8, 'c', 10}, "", "Command entered: ac\n"},
                      EditCase{"DeleteErasesLikeBackspace", {'a', 'b', 127}, "a", ""},
                      EditCase{"EnterOnEmptyLinePrintsEmptyLine", {10}, "", "Command entered: \n"},
                      EditCase{"CarriageReturnIsEnter", {'o', 'k', 13}, "", "Command entered: ok\n"},
                      EditCase{
                          "CrLfPrintsTwoLines", {'o', 'k', 13, 10}, "", "Command entered: ok\nCommand entered: \n"},
                      EditCase{"EraseOnEmptyLineDoesNothing", {8, 127, 8, 'z'}, "z", ""},
                      EditCase{"CursorKeyLeavesBracketAndLetter", {27, '[', 'A'}, "[A", ""},
                      EditCase{"SpaceAndTildeAreTheEndsOfPrintable", {' ', '~'}, " ~", ""},
                      EditCase{"LineIsEmptyAfterEnter", {'x', 10, 'y'}, "y", "Command entered: x\n"}),
    [](const ::testing::TestParamInfo<EditCase>& param_info) { return std::string(param_info.param.name); });

TEST(CommandLine, IgnoresEveryOtherByteAndEndOfFile) {
    // EOF is -1, so the loop over negative values below stops at -2. Bytes 8, 10 and 13 are left
    // out because they edit or enter the line.
    std::vector<int> ignored{EOF, 9, 11, 12};
    for (int b = 0; b <= 7; ++b) ignored.push_back(b);
    for (int b = 14; b <= 31; ++b) ignored.push_back(b);
    for (int b = 128; b <= 255; ++b) ignored.push_back(b);
    for (int b = -128; b <= -2; ++b) ignored.push_back(b);  // the same bytes read as signed characters
    for (int b : ignored) {
        Editor e;
        // Text is typed first so that a byte wrongly taken as an erase or as Enter would show.
        e.feed("ab");
        e.feed(std::vector<int>{b});
        EXPECT_EQ(e.line(), "ab") << "byte " << b;
        EXPECT_EQ(e.output(), "") << "byte " << b;
    }
}

TEST(CommandLine, HoldsAtMost255Characters) {
    Editor e;
    std::string typed;
    // The last 45 of these 300 characters find no room and must be dropped.
    for (int i = 0; i < 300; ++i) typed += static_cast<char>('A' + i % 26);
    e.feed(typed);
    EXPECT_EQ(e.index, 255);
    EXPECT_EQ(e.line(), typed.substr(0, 255));

    e.feed(std::vector<int>{8});
    EXPECT_EQ(e.index, 254);
    e.feed("!");
    EXPECT_EQ(e.index, 255);
    // Erasing frees position 254 for the exclamation mark. The line is then full again, so the
    // question mark changes nothing and the zero at 255 survives.
    EXPECT_EQ(e.buffer[254], '!');
    e.feed("?");
    EXPECT_EQ(e.index, 255);
    EXPECT_EQ(e.buffer[254], '!');
    EXPECT_EQ(e.buffer[255], 0);

    e.feed(std::vector<int>{10});
    EXPECT_EQ(e.output(), "Command entered: " + typed.substr(0, 254) + "!\n");
}

TEST(CommandLine, EachLineReachesAPipeWhenEntered) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Without this, a line that was never flushed would make the read below wait forever instead
    // of failing the test.
    ASSERT_EQ(fcntl(fds[0], F_SETFL, O_NONBLOCK), 0);
    std::FILE* out = fdopen(fds[1], "w");
    ASSERT_NE(out, nullptr);
    static char stream_buffer[4096];
    // With full buffering the 20 bytes of output would stay in the stream, so they reach the pipe
    // early only if the editor flushes. The buffer is static because it must outlive the stream.
    setvbuf(out, stream_buffer, _IOFBF, sizeof stream_buffer);  // as stdout is on a pipe

    CommandLineBuffer buffer{};
    int32_t index = 0;
    for (int b : {int{'h'}, int{'i'}, 10}) edit_command_line(buffer, index, b, out);

    char got[64] = {};
    // The read comes before fclose, which would flush the stream itself and hide a missing flush.
    const ssize_t n = read(fds[0], got, sizeof got - 1);
    EXPECT_EQ(std::string(got, n > 0 ? static_cast<size_t>(n) : 0), "Command entered: hi\n");
    // This also closes fds[1], so only the reading end is left to close by hand.
    std::fclose(out);
    close(fds[0]);
}

// A reference to a line kept elsewhere edits that line, as the emulator does
// with the storage it is handed.
TEST(CommandLine, ReferenceEditsTheLineItNames) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    CommandLineBuffer held{};
    int32_t length = 0;
    // The reference is const, yet its edits change held and length, which stay owned by the
    // caller.
    const CommandLineRef line{held, length};
    for (int b : {int{'q'}, int{'r'}, 8, int{'s'}}) line.edit(b, out);
    EXPECT_STREQ(held, "qs");
    EXPECT_EQ(length, 2);
    EXPECT_EQ(line.text(), held);
    line.edit(10, out);
    EXPECT_STREQ(held, "");
    EXPECT_EQ(length, 0);
    std::fclose(out);
}

}  // namespace

}  // namespace quorrel
