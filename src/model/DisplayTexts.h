#pragma once
// The shared table of display vocabularies. Each vocabulary is a run of
// entries ended by a null entry; a value's text is the entry at the
// vocabulary's first index plus the value. Vocabularies are declared in
// src/model/vocab/*.inc as KM_VOCAB(Name, "text", ...).
//
// The table is a constant expression so that constant tables (grid columns,
// row tables) can point into it instead of holding copies of its runs.
#include <span>

enum VocabId {
#define KM_VOCAB(name, ...) Vocab##name,
#include "vocab_all.inc"
#undef KM_VOCAB
  VocabCount
};

namespace vocab_detail {
template <class... Texts>
constexpr int CountOf(Texts...) {
  return static_cast<int>(sizeof...(Texts));
}
inline constexpr int kSizes[] = {
#define KM_VOCAB(name, ...) CountOf(__VA_ARGS__),
#include "vocab_all.inc"
#undef KM_VOCAB
};
}  // namespace vocab_detail

// The flat table: every vocabulary followed by a null entry.
inline constexpr const char* kDisplayTextTable[] = {
#define KM_VOCAB(name, ...) __VA_ARGS__, nullptr,
#include "vocab_all.inc"
#undef KM_VOCAB
};
// The program's pointer to it.
extern const char* const* DisplayTexts;

constexpr int VocabSize(VocabId v) { return vocab_detail::kSizes[v]; }

constexpr int VocabFirst(VocabId v) {
  int first = 0;
  for (int i = 0; i < v; ++i) first += vocab_detail::kSizes[i] + 1;
  return first;
}

// The run of v, ended by its null entry.
constexpr const char* const* VocabRun(VocabId v) { return kDisplayTextTable + VocabFirst(v); }

// The texts of v, without the null entry.
constexpr std::span<const char* const> VocabSpan(VocabId v) {
  return {VocabRun(v), static_cast<std::size_t>(VocabSize(v))};
}

// Text of value in vocabulary v; nullptr when the value is outside it.
constexpr const char* VocabText(VocabId v, int value) {
  return value < 0 || value >= VocabSize(v) ? nullptr : VocabRun(v)[value];
}
