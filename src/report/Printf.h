#pragma once
// printf into a string, for the report's and the export's lines.
#include <string>

namespace report {

// At most 255 characters; the compiler checks each format against its values.
std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace report
