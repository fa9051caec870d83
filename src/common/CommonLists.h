#pragma once
// Lists of the common settings screens that show a vocabulary's values
// through a printf format ("%s msecs"); item i stores i.
#include <string>

#include "Inc/ComboLists.h"

// Every value of vocab through format (one string argument).
ListSource FormattedVocabList(VocabId vocab, const char* format);
// The same, with the values from index `from` on through laterFormat.
ListSource FormattedVocabList(VocabId vocab, const char* format, int from, const char* laterFormat);
// printf of one argument into a string.
std::string FormatOne(const char* format, long value);
std::string FormatOne(const char* format, double value);
std::string FormatOne(const char* format, const char* value);
