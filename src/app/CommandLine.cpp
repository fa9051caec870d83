/*
 * Turns the start-up text into a mode and an extended MDC flag. Join builds the text from the
 * arguments, and Classify compares it as a whole, so a switch followed by anything else matches
 * only if that pair has its own row.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>

namespace {
struct SwitchRow {
  const char* text;  // with "/" prefix in lower case; the other forms are derived
  CommandLine::Switch mode;
};

// Each switch is accepted with "/" or "-" and in all lower or all upper case.
constexpr SwitchRow kSwitches[] = {
    {"/manu", CommandLine::Switch::Developer},    {"/siriaru", CommandLine::Switch::SerialNumber},
    {"/ks", CommandLine::Switch::EditionKOn},     {"/f", CommandLine::Switch::EditionFOn},
    {"/f /ks", CommandLine::Switch::EditionFKOn}, {"/ks /f", CommandLine::Switch::EditionFKOn},
};

// Every slash is replaced, so "/f /ks" becomes "-F -KS" and a mix such as "/f -ks" matches no
// form.
std::string Transform(std::string s, char prefix, bool upper) {
  for (char& c : s) {
    if (c == '/')
      c = prefix;
    else if (upper)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return s;
}

bool MatchesAnyForm(const std::string& text, const std::string& lowerSlash) {
  for (char prefix : {'/', '-'})
    for (bool upper : {false, true})
      if (text == Transform(lowerSlash, prefix, upper)) return true;
  return false;
}
}  // namespace

CommandLine CommandLine::Classify(const std::string& text) {
  CommandLine result;
  for (const SwitchRow& row : kSwitches)
    if (MatchesAnyForm(text, row.text)) result.mode = row.mode;
  // The flag is set apart from the mode: "-exmdc" alone leaves mode at None.
  result.extendedMdc = HasExMdcSwitch(text);
  return result;
}

std::string CommandLine::Join(int argc, const char* const* argv) {
  std::string text;
  // Starts past the program name; with no arguments the text is empty and selects no switch.
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

bool CommandLine::IsSwitchWord(const std::string& word) {
  // The length test comes first, so word[0] is not read from an empty word and a lone "/" is
  // refused.
  if (word.size() < 2 || (word[0] != '/' && word[0] != '-')) return false;
  std::string name = word.substr(1);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* s : {"manu", "siriaru", "ks", "f", "exmdc"})
    if (name == s) return true;
  return false;
}

bool HasExMdcSwitch(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "-exmdc" || lower == "/exmdc";
}
