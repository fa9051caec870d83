#pragma once
// The lists of the settings screens: runs of the display table, number
// ranges and lists of (text, value). The List* functions give the items
// of a bound list (bind::List), whose item data is the stored value; the
// Fill* functions fill a combo box that a screen handles itself.
#include <vector>

#include "Inc/FieldBinding.h"
#include "model/DisplayTexts.h"
#include "platform/Control.h"

// The run of a vocabulary in the display table, for bind::Choice.
const char* const* VocabItems(VocabId vocab);

// The first count entries of a vocabulary (all of it for count -1); item i
// stores firstValue + i.
ListSource VocabList(VocabId vocab, int count = -1, int firstValue = 0);
// The numbers first, first + step, ... last, each shown by the printf format
// (one long argument: "%-2ld msecs"); item i stores firstValue + i.
ListSource NumberList(long first, long last, long step, const char* format, int firstValue = 0);
// Fixed items with their stored values.
ListSource DataList(std::vector<ChoiceItem> items);

// The first count entries of a vocabulary (all of it for count -1); the
// item index is the value.
void FillVocab(Control& combo, VocabId vocab, int count = -1);
// "VHF" to "UHF D" with the band as item data (the low bands are not offered).
void FillOfferedBands(Control& combo);
// "Mobile" and the two handhelds with the product type as item data.
void FillProductTypes(Control& combo);
// The item whose data is value, or -1.
int ItemOfData(const Control& combo, int value);
