/*
 * Stores the options in a map and gives output steps that succeed without doing anything, so a
 * derived writer overrides just the steps it needs.
 */
#include "report/CExportWriter.h"

// "None" stands until a writer sets a code.
CExportWriter::CExportWriter() { SetOption("ErrorCode", "None"); }

void CExportWriter::SetOption(const std::string& name, const std::string& value) {
  options_[name] = value;
}

bool CExportWriter::GetOption(const std::string& name, std::string& value) const {
  auto it = options_.find(name);
  if (it == options_.end()) return false;
  value = it->second;
  return true;
}

bool CExportWriter::Open() { return true; }

bool CExportWriter::WriteRow(const ExportRow&) { return true; }

bool CExportWriter::Close() { return true; }
