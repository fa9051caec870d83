/*
 * Accepts trace calls and drops them. Arguments are still evaluated by the caller, so Start loads
 * the version string even though nothing is written.
 */
#include "Inc/HLogPrint.h"

#include <string>

#include "dialogs/000_framework.h"
#include "platform/StringTable.h"

namespace {}  // namespace

void HLogPrint::Start() {
  std::string version = LoadStr(IDS_VERSION);
  Print(0, 0, __FILE__, __LINE__, "%s start (%s)", kLogName, version.c_str());
}

void HLogPrint::End() { Print(0, 0, __FILE__, __LINE__, "%s end", kLogName); }

void HLogPrint::Print(int, int, const char*, int, const char*, ...) {}

void HLogPrint::DebugTrace(const char*, ...) {}
