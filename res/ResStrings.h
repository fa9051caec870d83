#pragma once
// The string table compiled into the program: prompts, messages, captions.
// Returns nullptr for an id the table does not hold.
const char* FindResString(unsigned id);

// One entry of a string fragment (res/strings/*.inc), for the checks of
// the table: an id must be defined once across all fragments.
struct ResStringEntry {
  unsigned id;
  const char* text;
  const char* fragment;  // file name of the fragment
};
// Every entry in fragment order, duplicates included.
const ResStringEntry* AllResStrings(int& count);
