#pragma once
#include <string>

// The start-up switches. The whole command line after the program name is
// one switch; anything else selects nothing.
class CommandLine {
 public:
  enum class Switch { None, Developer, SerialNumber, EditionKOn, EditionFOn, EditionFKOn };

  // Classifies the command line text (argv after the program, joined with
  // single blanks).
  static CommandLine Classify(const std::string& text);
  // Rejoins argv[1..] with single blanks.
  static std::string Join(int argc, const char* const* argv);
  // True for one word of a switch ("/f", "-KS", "/exMDC"...), in any case.
  static bool IsSwitchWord(const std::string& word);

  Switch mode = Switch::None;
  bool extendedMdc = false;
};

// True when the command line, lower-cased, is "-exmdc" or "/exmdc".
bool HasExMdcSwitch(const std::string& text);
