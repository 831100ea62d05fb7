# Cortex-M0+ (Armv6-M, no FPU, no divide instruction), bare metal.
set(QUORREL_ARM_CPU_FLAGS "-mcpu=cortex-m0plus -mthumb -mfloat-abi=soft")
include(${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake)
