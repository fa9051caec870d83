#include "Inc/HLogPrint.h"

#include <string>

#include "platform/StringTable.h"

namespace {
constexpr unsigned kVersionTextId = 120;
}  // namespace

void HLogPrint::Start() {
  std::string version = LoadStr(kVersionTextId);
  Print(0, 0, __FILE__, __LINE__, "%s start (%s)", kLogName, version.c_str());
}

void HLogPrint::End() { Print(0, 0, __FILE__, __LINE__, "%s end", kLogName); }

void HLogPrint::Print(int, int, const char*, int, const char*, ...) {}

void HLogPrint::DebugTrace(const char*, ...) {}
