# Cortex-M4F (Armv7E-M, single-precision FPU, hard-float calls), bare metal.
set(QUORREL_ARM_CPU_FLAGS "-mcpu=cortex-m4 -mthumb -mfpu=fpv4-sp-d16 -mfloat-abi=hard")
include(${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake)
