// Reset and the vector table for a Cortex-M3 Stellaris part, in plain C++:
// the table is an ordinary constant whose section (-fdata-sections gives
// .rodata.quorrel_vector_table) the linker script puts at address 0.
#include <cstdint>
#include <cstring>

extern "C" {
extern uint32_t _sidata[], _sdata[], _edata[], _sbss[], _ebss[], _estack[];
extern void (*__init_array_start[])();
extern void (*__init_array_end[])();
// Each image defines its program here (C++ does not let code call main).
void quorrel_firmware_main();

[[noreturn]] void quorrel_reset() {
    std::memcpy(_sdata, _sidata, static_cast<std::size_t>(_edata - _sdata) * sizeof(uint32_t));
    std::memset(_sbss, 0, static_cast<std::size_t>(_ebss - _sbss) * sizeof(uint32_t));
    for (auto* f = __init_array_start; f != __init_array_end; ++f) (*f)();
    quorrel_firmware_main();
    for (;;) {
    }
}

// Any fault or unexpected interrupt stops here, where a debugger finds it.
[[noreturn]] void quorrel_unexpected() {
    for (;;) {
    }
}

struct VectorTable {
    uint32_t* stack_top;
    void (*handlers[15])();
};

extern const VectorTable quorrel_vector_table;
const VectorTable quorrel_vector_table = {
    _estack,
    {quorrel_reset, quorrel_unexpected, quorrel_unexpected, quorrel_unexpected, quorrel_unexpected, quorrel_unexpected,
     nullptr, nullptr, nullptr, nullptr, quorrel_unexpected, quorrel_unexpected, nullptr, quorrel_unexpected,
     quorrel_unexpected},
};
}
