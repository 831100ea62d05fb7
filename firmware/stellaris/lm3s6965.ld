/* LM3S6965: 256K of flash at 0, 64K of SRAM at 0x20000000. No heap:
   nothing defines the symbols malloc would need, so a link that pulls it in fails. */
MEMORY
{
    FLASH (rx) : ORIGIN = 0x00000000, LENGTH = 256K
    RAM (rwx) : ORIGIN = 0x20000000, LENGTH = 64K
}
INCLUDE stellaris_sections.ld
