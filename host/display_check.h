// Whether a window can be opened at all, asked before the window library
// would abort the process for want of a display.
#pragma once

// True when the display named by DISPLAY accepts a connection.
bool display_can_be_opened();

// The one line printed on standard error when it does not.
void report_missing_display();
