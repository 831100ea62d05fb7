# Cortex-M3 (Armv7-M, no FPU), bare metal: the core of the boards QEMU
# emulates (lm3s6965evb, lm3s811evb).
set(QUORREL_ARM_CPU_FLAGS "-mcpu=cortex-m3 -mthumb -mfloat-abi=soft")
include(${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake)
