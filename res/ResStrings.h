#pragma once
// The string table compiled into the program: prompts, messages, captions.
// Returns nullptr for an id the table does not hold.
const char* FindResString(unsigned id);
