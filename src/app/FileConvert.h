#pragma once
#include <string>

#include "app/DocumentHost.h"

// File Convert: turns the document into the other radio kind with the
// programming of a data file of the same band. What belongs to the radio
// itself (EEPROM header, type code, hardware set-up, keys, alignment
// tables, band limits) stays the document's.
class FileConvert {
 public:
  explicit FileConvert(DocumentHost& host) : host_(host) {}
  // Asks for the file, then converts; Cancel changes nothing.
  void Run();
  // Converts from the data file at path; false (after its message) when the
  // file cannot be read or is of another band, and nothing changed.
  bool ConvertFrom(const std::string& path);

 private:
  DocumentHost& host_;
};
