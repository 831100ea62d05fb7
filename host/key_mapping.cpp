// The window library's keys as the emulator's own.
#include "host/detail/key_mapping.h"

namespace quorrel::detail {

// Translates a window library key into the emulator's Key, first by offset for the runs of
// letters, digits and function keys, then one by one for the rest. Keys with no counterpart become
// Key::unknown.
Key key_of(sf::Keyboard::Key k) {
    if (k >= sf::Keyboard::A && k <= sf::Keyboard::Z)
        return static_cast<Key>(static_cast<int>(Key::a) + (k - sf::Keyboard::A));
    if (k >= sf::Keyboard::Num0 && k <= sf::Keyboard::Num9)
        return static_cast<Key>(static_cast<int>(Key::digit0) + (k - sf::Keyboard::Num0));
    // Keypad digits give the same keys as the top row, so a listener cannot tell them apart.
    if (k >= sf::Keyboard::Numpad0 && k <= sf::Keyboard::Numpad9)
        return static_cast<Key>(static_cast<int>(Key::digit0) + (k - sf::Keyboard::Numpad0));
    if (k >= sf::Keyboard::F1 && k <= sf::Keyboard::F12)
        return static_cast<Key>(static_cast<int>(Key::f1) + (k - sf::Keyboard::F1));
    switch (k) {
        case sf::Keyboard::Left:
            return Key::left;
        case sf::Keyboard::Right:
            return Key::right;
        case sf::Keyboard::Up:
            return Key::up;
        case sf::Keyboard::Down:
            return Key::down;
        case sf::Keyboard::Enter:
            return Key::enter;
        case sf::Keyboard::Escape:
            return Key::escape;
        case sf::Keyboard::Backspace:
            return Key::backspace;
        case sf::Keyboard::Tab:
            return Key::tab;
        case sf::Keyboard::Space:
            return Key::space;
        // Left and right modifiers merge into one key.
        case sf::Keyboard::LShift:
        case sf::Keyboard::RShift:
            return Key::shift;
        case sf::Keyboard::LControl:
        case sf::Keyboard::RControl:
            return Key::control;
        case sf::Keyboard::LAlt:
        case sf::Keyboard::RAlt:
            return Key::alt;
        case sf::Keyboard::LSystem:
        case sf::Keyboard::RSystem:
            return Key::system;
        default:
            return Key::unknown;
    }
}

}  // namespace quorrel::detail
