/*
 * Defines the program's shared pointer and sets it to the constant text table.
 */
#include "model/DisplayTexts.h"

const char* const* DisplayTexts = kDisplayTextTable;
