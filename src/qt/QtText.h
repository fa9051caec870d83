#pragma once
#include <QString>
#include <string>

namespace QtText {
// File names are UTF-8; the program's and the radio's own texts are 8-bit
// (Latin-1), and a message, a caption or a menu entry may hold both. A
// well-formed UTF-8 sequence is read as UTF-8, any other byte as Latin-1.
QString Mixed(const std::string& s);
}  // namespace QtText
