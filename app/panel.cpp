// The framebuffer lives for the whole program.
#include "app/panel.h"

uint8_t bit_buffer[kPanelRasterBytes];
