#pragma once
// The shared table of display vocabularies. Each vocabulary is a run of
// entries ended by a null entry; a value's text is the entry at the
// vocabulary's first index plus the value. Vocabularies are declared in
// src/model/vocab/*.inc as KM_VOCAB(Name, "text", ...).

enum VocabId {
#define KM_VOCAB(name, ...) Vocab##name,
#include "vocab_all.inc"
#undef KM_VOCAB
  VocabCount
};

// The flat table: every vocabulary followed by a null entry.
extern const char* const* DisplayTexts;

int VocabFirst(VocabId v);
int VocabSize(VocabId v);
// Text of value in vocabulary v; nullptr when the value is outside it.
const char* VocabText(VocabId v, int value);
