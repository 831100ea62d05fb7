// Whether a window can be opened at all, asked before the window library
// would abort the process for want of a display.
#pragma once

#include <string>

namespace quorrel {

// True when the display named by DISPLAY accepts a connection.
bool display_can_be_opened();

// Why it does not, for the one line printed on standard error: "could not
// open the display: DISPLAY is not set" or "could not open the display ":7"".
std::string missing_display_reason();

}  // namespace quorrel
