#pragma once
// The base of the export's writers: named string options, through which a
// writer is configured and reports why it failed ("ErrorCode"), and the
// three steps of an output (open, one call per row, close). This base
// writes nothing.
#include <map>
#include <string>
#include <vector>

// One line of the export: its cells, the first cell first.
using ExportRow = std::vector<std::string>;

class CExportWriter {
 public:
  using OptionMap = std::map<std::string, std::string>;

  CExportWriter();
  virtual ~CExportWriter() = default;
  CExportWriter(const CExportWriter&) = delete;
  CExportWriter& operator=(const CExportWriter&) = delete;

  const OptionMap& GetOptionMap() const { return options_; }
  // Sets or replaces one option; names compare exactly.
  void SetOption(const std::string& name, const std::string& value);
  // The option's value into value; false (value unchanged) when it is not set.
  bool GetOption(const std::string& name, std::string& value) const;

  virtual bool Open();
  virtual bool WriteRow(const ExportRow& row);
  virtual bool Close();

 private:
  OptionMap options_;
};
