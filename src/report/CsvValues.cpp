/*
 * Turns vocabulary values into cell text for the export; a null lookup becomes an empty string.
 */
#include "report/CsvValues.h"

namespace report {

std::string Vocab(VocabId vocab, int value) {
  const char* text = VocabText(vocab, value);
  return text ? text : "";
}

std::string Vocab20(VocabId vocab, int value) {
  return Printf("%-20s", Vocab(vocab, value).c_str());
}

}  // namespace report
