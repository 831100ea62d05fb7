/*
 * Decides whether a string can serve as a variable's name in generated C++ source.
 * is_cpp_identifier applies the rules for characters and asks is_cpp_keyword for the reserved
 * words; both are pure functions with no shared state.
 */
#include "files/detail/cpp_keywords.h"

#include <algorithm>
#include <iterator>

namespace quorrel::detail {

bool is_cpp_keyword(std::string_view name) {
    // C++20's keywords and alternative tokens (not the identifiers with a
    // special meaning, such as final, which are names like any other).
    static constexpr std::string_view kWords[] = {
        "alignas",     "alignof",  "and",        "and_eq",    "asm",       "auto",         "bitand",
        "bitor",       "bool",     "break",      "case",      "catch",     "char",         "char16_t",
        "char32_t",    "char8_t",  "class",      "co_await",  "co_return", "co_yield",     "compl",
        "concept",     "const",    "const_cast", "consteval", "constexpr", "constinit",    "continue",
        "decltype",    "default",  "delete",     "do",        "double",    "dynamic_cast", "else",
        "enum",        "explicit", "export",     "extern",    "false",     "float",        "for",
        "friend",      "goto",     "if",         "inline",    "int",       "long",         "mutable",
        "namespace",   "new",      "noexcept",   "not",       "not_eq",    "nullptr",      "operator",
        "or",          "or_eq",    "private",    "protected", "public",    "register",     "reinterpret_cast",
        "requires",    "return",   "short",      "signed",    "sizeof",    "static",       "static_assert",
        "static_cast", "struct",   "switch",     "template",  "this",      "thread_local", "throw",
        "true",        "try",      "typedef",    "typeid",    "typename",  "union",        "unsigned",
        "using",       "virtual",  "void",       "volatile",  "wchar_t",   "while",        "xor",
        "xor_eq",      "uint8_t"};
    // A linear search for the exact spelling, so the table's order does not matter, and case
    // counts: "int" is found, "Int" is not.
    return std::find(std::begin(kWords), std::end(kWords), name) != std::end(kWords);
}

bool is_cpp_identifier(std::string_view name) {
    // The test for empty must come first, since name[0] is read right after it.
    if (name.empty() || (name[0] >= '0' && name[0] <= '9') || is_cpp_keyword(name)) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

}  // namespace quorrel::detail
