// Device input as the emulator delivers it: keys, a touch pointer and a
// wheel from the window, bytes and lines from the terminal. Positions are
// raster pixels whatever the zoom, rotation or window size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorrel {

enum class Key : int32_t {
    unknown,
    a,
    b,
    c,
    d,
    e,
    f,
    g,
    h,
    i,
    j,
    k,
    l,
    m,
    n,
    o,
    p,
    q,
    r,
    s,
    t,
    u,
    v,
    w,
    x,
    y,
    z,
    digit0,
    digit1,
    digit2,
    digit3,
    digit4,
    digit5,
    digit6,
    digit7,
    digit8,
    digit9,
    left,
    right,
    up,
    down,
    enter,
    escape,
    backspace,
    tab,
    space,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    shift,
    control,
    alt,
    system,  // the modifier keys themselves
};

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool system = false;  // the "Windows" or "Command" key
    bool operator==(const Modifiers&) const = default;
};

enum class InputKind : int32_t {
    key_down,      // key, modifiers
    key_up,        // key, modifiers
    pointer_down,  // x, y: the primary button pressed, as a finger touching
    pointer_move,  // x, y: moved while pressed (a touch panel has no hover)
    pointer_up,    // x, y: released
    wheel,         // steps (positive: turned up or away, as an encoder turned clockwise); x, y
    byte_typed,    // byte: one byte of the terminal, 0 to 255
    line_entered,  // line: the terminal's command line when Enter was typed
};

struct InputEvent {
    InputKind kind = InputKind::key_down;
    Key key = Key::unknown;
    Modifiers modifiers;
    int32_t x = 0;
    int32_t y = 0;
    int32_t steps = 0;
    int32_t byte = 0;
    std::string line;
    // key_down only: the key is held and this is the window system's
    // auto-repeat, not a new press. A device button never repeats: the own
    // loop leaves these out unless asked (HostOptions::key_repeats).
    bool repeat = false;

    bool operator==(const InputEvent&) const = default;

    static InputEvent key_down(Key key, Modifiers modifiers = {});
    static InputEvent key_up(Key key, Modifiers modifiers = {});
    // A key_down with repeat set.
    static InputEvent key_repeat(Key key, Modifiers modifiers = {});
    static InputEvent pointer_down(int32_t x, int32_t y);
    static InputEvent pointer_move(int32_t x, int32_t y);
    static InputEvent pointer_up(int32_t x, int32_t y);
    static InputEvent wheel(int32_t steps, int32_t x = 0, int32_t y = 0);
    static InputEvent byte_typed(int32_t byte);
    static InputEvent line_entered(std::string line);
};

// A scripted event, delivered `at_ms` milliseconds after the emulator opened
// (or, for the frame function, after the host started), as if it came from
// the window or the terminal.
struct TimedEvent {
    int32_t at_ms = 0;
    InputEvent event;
};

// "a", "digit1", "left", "enter", "f12", ...; "unknown".
const char* key_name(Key key);
// One line for logs and tests: "key_down a shift", "key_down a repeat", "pointer_down 10 20",
// "wheel -1 at 3 4", "byte_typed 65", "line_entered HELLO".
std::string describe(const InputEvent& event);

// Moves the events of `script` (sorted by time) that are due at `now_ms`,
// from `next` on, to `out`; returns the new `next`.
std::size_t take_due_events(const std::vector<TimedEvent>& script, std::size_t next, int64_t now_ms,
                            std::vector<InputEvent>& out);

}  // namespace quorrel
