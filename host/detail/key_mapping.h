// Which of the emulator's keys a window key is. Apart from the window so a
// table of cases can pin it without opening one.
#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <quorrel/host/input_event.h>

namespace quorrel::detail {

// Letters and digits (the number row and the keypad alike), F1 to F12, the
// arrows, enter, escape, backspace, tab and space; left and right shift,
// control, alt and system each as one key. Any other key is Key::unknown.
Key key_of(sf::Keyboard::Key k);

}  // namespace quorrel::detail
