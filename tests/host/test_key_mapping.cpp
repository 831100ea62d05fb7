// The window's keys as the emulator's: every key the window library knows,
// each against the one the emulator must report, so a slip in one case of the
// mapping fails here and not only in a test that opens a window.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "host/detail/key_mapping.h"

namespace quorrel {

namespace {

using K = sf::Keyboard;

// clang-format off
const std::map<K::Key, std::string> kMapped = {
    {K::A, "a"}, {K::B, "b"}, {K::C, "c"}, {K::D, "d"}, {K::E, "e"}, {K::F, "f"}, {K::G, "g"}, {K::H, "h"},
    {K::I, "i"}, {K::J, "j"}, {K::K, "k"}, {K::L, "l"}, {K::M, "m"}, {K::N, "n"}, {K::O, "o"}, {K::P, "p"},
    {K::Q, "q"}, {K::R, "r"}, {K::S, "s"}, {K::T, "t"}, {K::U, "u"}, {K::V, "v"}, {K::W, "w"}, {K::X, "x"},
    {K::Y, "y"}, {K::Z, "z"},
    {K::Num0, "digit0"}, {K::Num1, "digit1"}, {K::Num2, "digit2"}, {K::Num3, "digit3"}, {K::Num4, "digit4"},
    {K::Num5, "digit5"}, {K::Num6, "digit6"}, {K::Num7, "digit7"}, {K::Num8, "digit8"}, {K::Num9, "digit9"},
    {K::Numpad0, "digit0"}, {K::Numpad1, "digit1"}, {K::Numpad2, "digit2"}, {K::Numpad3, "digit3"},
    {K::Numpad4, "digit4"}, {K::Numpad5, "digit5"}, {K::Numpad6, "digit6"}, {K::Numpad7, "digit7"},
    {K::Numpad8, "digit8"}, {K::Numpad9, "digit9"},
    {K::F1, "f1"}, {K::F2, "f2"}, {K::F3, "f3"}, {K::F4, "f4"}, {K::F5, "f5"}, {K::F6, "f6"},
    {K::F7, "f7"}, {K::F8, "f8"}, {K::F9, "f9"}, {K::F10, "f10"}, {K::F11, "f11"}, {K::F12, "f12"},
    {K::Left, "left"}, {K::Right, "right"}, {K::Up, "up"}, {K::Down, "down"},
    {K::Enter, "enter"}, {K::Escape, "escape"}, {K::Backspace, "backspace"}, {K::Tab, "tab"}, {K::Space, "space"},
    {K::LShift, "shift"}, {K::RShift, "shift"}, {K::LControl, "control"}, {K::RControl, "control"},
    {K::LAlt, "alt"}, {K::RAlt, "alt"}, {K::LSystem, "system"}, {K::RSystem, "system"},
};
// clang-format on

TEST(KeyMapping, EveryWindowKeyIsTheEmulatorsKey) {
    for (int k = K::Unknown; k < K::KeyCount; ++k) {
        const auto key = static_cast<K::Key>(k);
        const auto mapped = kMapped.find(key);
        const std::string expected = mapped == kMapped.end() ? "unknown" : mapped->second;
        EXPECT_EQ(key_name(detail::key_of(key)), expected) << "window key " << k;
    }
}

// Keys the emulator has no name for stay unknown rather than borrowing a
// neighbour's: the keypad's operators beside its digits, F13 after F12.
TEST(KeyMapping, NeighboursOfTheRangesAreUnknown) {
    for (const K::Key key : {K::Unknown, K::F13, K::F15, K::Add, K::Subtract, K::Multiply, K::Divide, K::LBracket,
                             K::Menu, K::Delete, K::Insert, K::Home, K::End, K::PageUp, K::PageDown})
        EXPECT_EQ(detail::key_of(key), Key::unknown) << "window key " << key;
}

}  // namespace

}  // namespace quorrel
