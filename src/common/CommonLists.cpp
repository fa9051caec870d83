/*
 * Builds list sources that show vocabulary values through a printf format, and formats single
 * values for the settings screens.
 */
#include "common/CommonLists.h"

#include <cstdio>

ListSource FormattedVocabList(VocabId vocab, const char* format) {
  // With the switch placed at the vocabulary's size, the later format is never reached.
  return FormattedVocabList(vocab, format, VocabSize(vocab), format);
}

ListSource FormattedVocabList(VocabId vocab, const char* format, int from,
                              const char* laterFormat) {
  // The items are built when the source is called. The capture copies the format pointers and not
  // their text, so both strings must outlive the source.
  return [=] {
    std::vector<ChoiceItem> items;
    for (int i = 0; i < VocabSize(vocab); ++i)
      items.push_back({FormatOne(i < from ? format : laterFormat, VocabText(vocab, i)), i});
    return items;
  };
}

// The conversion in format must match the overload: "ld" here, a floating-point one for double,
// "s" for text. Results over 63 characters are cut.
std::string FormatOne(const char* format, long value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string FormatOne(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string FormatOne(const char* format, const char* value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}
