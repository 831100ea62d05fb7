// The program's state lives for the whole run.
#include "app/program_state.h"

uint8_t bit_buffer[quorrel::kPanelRasterBytes];
quorrel::CommandLineBuffer command_buffer;
int32_t command_buffer_index = 0;
int32_t cycle_count = 0;
