// The command line editor.
#include <quorrel/host/command_line.h>

namespace quorrel {

void edit_command_line(CommandLineBuffer& buffer, int32_t& index, int byte, std::FILE* out) {
    if (byte == 10 || byte == 13) {
        std::fprintf(out, "Command entered: %s\n", buffer);
        // A pipe or a file would otherwise hold the line until exit.
        std::fflush(out);
        index = 0;
        buffer[0] = 0;
    } else if (byte == 8 || byte == 127) {
        if (index > 0) {
            --index;
            buffer[index] = 0;
        }
    } else if (byte >= 32 && byte <= 126) {
        if (index < kCommandLineCapacity) {
            buffer[index] = static_cast<char>(byte);
            ++index;
            buffer[index] = 0;
        }
    }
}

}  // namespace quorrel
