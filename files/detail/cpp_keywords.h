// C++'s reserved words, which no generated name may be: `--name int` made
// source that does not compile.
#pragma once

#include <string_view>

namespace quorrel::detail {

bool is_cpp_keyword(std::string_view name);

// Whether a generated variable may be called `name`: letters, digits and
// underscores (ASCII), not starting with a digit, and not a reserved word.
bool is_cpp_identifier(std::string_view name);

}  // namespace quorrel::detail
