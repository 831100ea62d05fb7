@ Ends the program under QEMU (-semihosting-config enable=on): SYS_EXIT with
@ ADP_Stopped_ApplicationExit (QEMU exits 0) or RunTimeErrorUnknown (exits 1).
    .syntax unified
    .thumb
    .text
    .global quorrel_semihost_exit
    .type quorrel_semihost_exit, %function
    .thumb_func
quorrel_semihost_exit:
    ldr r1, =0x20026
    cmp r0, #0
    beq 1f
    ldr r1, =0x20023
1:  movs r0, #0x18
    bkpt 0xAB
2:  b 2b
    .size quorrel_semihost_exit, . - quorrel_semihost_exit
