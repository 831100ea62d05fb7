// Arbitrary bytes through the command-line editor, checked after every byte
// against a plain model of the line: the index stays in 0..255, the
// terminator sits at the index, the characters before it are the model's,
// and everything printed so far (flushed by the editor itself) is the
// model's output. The editor runs on a fenced line of its own and, with the
// same bytes, on the program's global line through the reference the
// emulator uses.
//
// Input: each byte is one byte of standard input, except that 0xFF is an
// escape: the low bit of the byte after it chooses the end-of-file value (1)
// or the byte 255 itself (0).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/program_state.h"
#include <quorrel/host/command_line.h>
#include "tests/fuzz/guarded_block.h"

using namespace quorrel;

namespace {

struct Model {
    std::string line;
    std::string printed;

    void apply(int byte) {
        if (byte == 10 || byte == 13) {
            printed += "Command entered: " + line + "\n";
            line.clear();
        } else if (byte == 8 || byte == 127) {
            if (!line.empty()) line.pop_back();
        } else if (byte >= 32 && byte <= 126 && line.size() < 255) {
            line += static_cast<char>(byte);
        }
    }
};

// An output stream whose contents are readable after each flush.
class CapturedOutput {
public:
    CapturedOutput() : stream(open_memstream(&data, &length)) {
        if (!stream) std::abort();
    }
    ~CapturedOutput() {
        std::fclose(stream);
        std::free(data);
    }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    std::FILE* file() const { return stream; }
    // Compares only what was printed since the last call; the rest matched.
    bool matches(const std::string& expected) {
        if (length != expected.size()) return false;
        if (length > checked && std::memcmp(data + checked, expected.data() + checked, length - checked) != 0)
            return false;
        checked = length;
        return true;
    }

private:
    char* data = nullptr;
    std::size_t length = 0;
    std::size_t checked = 0;
    std::FILE* stream;
};

[[noreturn]] void fail(const char* which, const char* what, std::size_t step, int byte) {
    std::fprintf(stderr, "\ncommand line fuzz (%s line): %s after input %zu (value %d)\n", which, what, step, byte);
    std::abort();
}

void check(const char* which, const char* buffer, int32_t index, CapturedOutput& out, const Model& model,
           std::size_t step, int byte) {
    if (index < 0 || index > kCommandLineCapacity) fail(which, "the index left 0..255", step, byte);
    if (buffer[index] != 0) fail(which, "no terminator at the index", step, byte);
    if (std::size_t(index) != model.line.size() || std::memcmp(buffer, model.line.data(), model.line.size()) != 0)
        fail(which, "the line differs from the model's", step, byte);
    if (!out.matches(model.printed))
        fail(which, "the printed lines differ from the model's (or were not flushed)", step, byte);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The editor promises nothing about the bytes past the terminator, so
    // they start as printable garbage: relying on zeros would show.
    GuardedBlock storage(sizeof(CommandLineBuffer));
    auto& line = *reinterpret_cast<CommandLineBuffer*>(storage.data());
    std::memset(line, 'G', sizeof line);
    line[0] = 0;
    int32_t index = 0;
    std::memset(command_buffer, 'G', sizeof command_buffer);
    command_buffer[0] = 0;
    command_buffer_index = 0;

    const CommandLineRef global{command_buffer, command_buffer_index};
    CapturedOutput local_out, global_out;
    Model model;
    for (std::size_t i = 0; i < size; ++i) {
        int byte = data[i];
        if (byte == 0xFF && i + 1 < size) byte = (data[++i] & 1) ? EOF : 0xFF;
        edit_command_line(line, index, byte, local_out.file());
        global.edit(byte, global_out.file());
        model.apply(byte);
        if (!storage.fences_intact()) fail("fenced", "a write outside the line's 256 bytes", i, byte);
        check("fenced", line, index, local_out, model, i, byte);
        check("global", command_buffer, command_buffer_index, global_out, model, i, byte);
    }
    return 0;
}
