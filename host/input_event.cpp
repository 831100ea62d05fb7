// Naming and building input events.
#include <quorrel/host/input_event.h>

#include <iterator>

namespace quorrel {

namespace {

// Builds input events, turns them into text and hands out scripted ones when their time comes. The
// factories start from a default event and set only the fields their kind uses, so two events
// built from the same arguments compare equal. describe() joins the kind's name with those same
// fields, taking key names from this table, which is indexed by the value of Key and so must keep
// the enum's order.
constexpr const char* kKeyNames[] = {
    "unknown", "a",      "b",      "c",      "d",       "e",      "f",      "g",      "h",      "i",      "j",
    "k",       "l",      "m",      "n",      "o",       "p",      "q",      "r",      "s",      "t",      "u",
    "v",       "w",      "x",      "y",      "z",       "digit0", "digit1", "digit2", "digit3", "digit4", "digit5",
    "digit6",  "digit7", "digit8", "digit9", "left",    "right",  "up",     "down",   "enter",  "escape", "backspace",
    "tab",     "space",  "f1",     "f2",     "f3",      "f4",     "f5",     "f6",     "f7",     "f8",     "f9",
    "f10",     "f11",    "f12",    "shift",  "control", "alt",    "system",
};
// Catches a missing or extra name but not two swapped ones. It counts up to Key::system, so that
// must stay the last enumerator.
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::system) + 1, "a name for every key");

const char* kind_name(InputKind kind) {
    switch (kind) {
        case InputKind::key_down:
            return "key_down";
        case InputKind::key_up:
            return "key_up";
        case InputKind::pointer_down:
            return "pointer_down";
        case InputKind::pointer_move:
            return "pointer_move";
        case InputKind::pointer_up:
            return "pointer_up";
        case InputKind::wheel:
            return "wheel";
        case InputKind::byte_typed:
            return "byte_typed";
        case InputKind::line_entered:
            return "line_entered";
    }
    // Reached only by a value outside the enumerators. Having no default above lets the compiler
    // warn when a new kind has no name.
    return "?";
}

InputEvent with_kind(InputKind kind) {
    InputEvent e;
    e.kind = kind;
    return e;
}

InputEvent at(InputKind kind, int32_t x, int32_t y) {
    InputEvent e = with_kind(kind);
    e.x = x;
    e.y = y;
    return e;
}

}  // namespace

InputEvent InputEvent::key_down(Key key, Modifiers modifiers) {
    InputEvent e = with_kind(InputKind::key_down);
    e.key = key;
    e.modifiers = modifiers;
    return e;
}

InputEvent InputEvent::key_up(Key key, Modifiers modifiers) {
    // Starting from key_down keeps the key and modifiers filled in the same way for press, release
    // and repeat.
    InputEvent e = key_down(key, modifiers);
    e.kind = InputKind::key_up;
    return e;
}

InputEvent InputEvent::key_repeat(Key key, Modifiers modifiers) {
    InputEvent e = key_down(key, modifiers);
    e.repeat = true;
    return e;
}

InputEvent InputEvent::pointer_down(int32_t x, int32_t y) { return at(InputKind::pointer_down, x, y); }
InputEvent InputEvent::pointer_move(int32_t x, int32_t y) { return at(InputKind::pointer_move, x, y); }
InputEvent InputEvent::pointer_up(int32_t x, int32_t y) { return at(InputKind::pointer_up, x, y); }

InputEvent InputEvent::wheel(int32_t steps, int32_t x, int32_t y) {
    InputEvent e = at(InputKind::wheel, x, y);
    e.steps = steps;
    return e;
}

InputEvent InputEvent::byte_typed(int32_t byte) {
    InputEvent e = with_kind(InputKind::byte_typed);
    e.byte = byte;
    return e;
}

InputEvent InputEvent::line_entered(std::string line) {
    InputEvent e = with_kind(InputKind::line_entered);
    e.line = std::move(line);
    return e;
}

const char* key_name(Key key) {
    const auto i = static_cast<std::size_t>(key);
    // The cast makes a negative value huge, so this one test keeps both ends of the table from
    // being overrun.
    return i < std::size(kKeyNames) ? kKeyNames[i] : "unknown";
}

// Built by appending: GCC 12 at -O3 misreads " " + std::to_string(...) as
// an overlapping copy (-Wrestrict).
std::string describe(const InputEvent& e) {
    std::string text = kind_name(e.kind);
    // Puts the space before each word, so the pieces need no separator logic and no space is left
    // over after the last.
    const auto word = [&text](const std::string& w) {
        text += ' ';
        text += w;
    };
    switch (e.kind) {
        case InputKind::key_down:
        case InputKind::key_up:
            word(key_name(e.key));
            if (e.modifiers.shift) word("shift");
            if (e.modifiers.control) word("control");
            if (e.modifiers.alt) word("alt");
            if (e.modifiers.system) word("system");
            // The flag has meaning for key_down alone; a key_up carrying it is described without
            // the word.
            if (e.repeat && e.kind == InputKind::key_down) word("repeat");
            break;
        case InputKind::pointer_down:
        case InputKind::pointer_move:
        case InputKind::pointer_up:
            word(std::to_string(e.x));
            word(std::to_string(e.y));
            break;
        case InputKind::wheel:
            word(std::to_string(e.steps));
            word("at");
            word(std::to_string(e.x));
            word(std::to_string(e.y));
            break;
        case InputKind::byte_typed:
            word(std::to_string(e.byte));
            break;
        case InputKind::line_entered:
            // An empty line still adds its space, giving "line_entered " with a trailing blank.
            word(e.line);
            break;
    }
    return text;
}

// Stops at the first event not yet due, which is why the script must be sorted: a late event
// placed early would hold back those behind it. With times 0, 100, 100, 250 and next 0, a call at
// 100 appends three events and returns 3; a call at 200 then appends none and returns 3 again.
// Passing the result back in delivers each event once. Events are added to the end of `out`, after
// what it already holds.
std::size_t take_due_events(const std::vector<TimedEvent>& script, std::size_t next, int64_t now_ms,
                            std::vector<InputEvent>& out) {
    while (next < script.size() && script[next].at_ms <= now_ms) out.push_back(script[next++].event);
    return next;
}

}  // namespace quorrel
