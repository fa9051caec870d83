/*
 * Decodes text that mixes UTF-8 and Latin-1: each valid UTF-8 sequence becomes its character, and
 * a byte outside one is taken as Latin-1.
 */
#include "qt/QtText.h"

namespace QtText {

QString Mixed(const std::string& s) {
  QString out;
  size_t i = 0;
  while (i < s.size()) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const size_t len = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 1;
    bool utf8 = len > 1 && i + len <= s.size();
    for (size_t k = 1; utf8 && k < len; ++k)
      utf8 = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (utf8) {
      // Overlong forms, surrogates and values past U+10FFFF decode to U+FFFD.
      const QString c = QString::fromUtf8(s.data() + i, qsizetype(len));
      // A replacement character that was really in the input, bytes EF BF BD, is kept as valid.
      utf8 = !c.contains(QChar::ReplacementCharacter) || s.compare(i, len, "\xEF\xBF\xBD") == 0;
      if (utf8) out += c;
    }
    if (!utf8) {
      // Only the lead byte is used up; the next one gets its own try.
      out += QChar(lead);
      ++i;
    } else {
      i += len;
    }
  }
  return out;
}

}  // namespace QtText
