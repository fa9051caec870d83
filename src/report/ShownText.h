#pragma once
// Text as a screen shows it: bytes that no font has a glyph for (control
// bytes and DEL, such as the tag bytes 0x7F of an unnamed entry) are blanks
// there, so the report and the export write blanks in their places. A tab
// stays: the report's own lines use it.
#include <string>

namespace report {

std::string ShownText(std::string text);

}  // namespace report
