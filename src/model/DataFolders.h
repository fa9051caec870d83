#pragma once
#include <string>

// Where the program's own files live: the settings file, the default data
// files, the alignment reference files and the help file lie beside the
// program; when that folder cannot be written, files the program writes go
// to $XDG_CONFIG_HOME/KM31Win/ (or ~/.config/KM31Win/) and are read back
// from there.
class DataFolders {
 public:
  // The program's folder with a trailing '/'; set once at start-up.
  static const std::string& ProgramDirectory();
  static void SetProgramDirectory(const std::string& dir);
  // The per-user fallback folder with a trailing '/' (not created).
  static std::string UserDirectory();
  // The program's file of that name: beside the program when it is there or
  // nowhere else, else the user folder's copy.
  static std::string FindFile(const std::string& name);
  // Where the program writes a file of that name (the user folder is created
  // when needed).
  static std::string WritablePath(const std::string& name);
};
