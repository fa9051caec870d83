/*
 * Replaces control bytes and DEL with blanks, keeping tabs and the text's length.
 */
#include "report/ShownText.h"

namespace report {

std::string ShownText(std::string text) {
  for (char& c : text) {
    // Without the cast, bytes from 0x80 up could be negative and be blanked.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) c = ' ';
  }
  return text;
}

}  // namespace report
