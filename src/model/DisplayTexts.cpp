#include "model/DisplayTexts.h"

#include <vector>

namespace {
struct Vocab {
  std::vector<const char*> texts;
};

const std::vector<Vocab>& Vocabs() {
  static const std::vector<Vocab> all = {
#define KM_VOCAB(name, ...) Vocab{{__VA_ARGS__}},
#include "vocab_all.inc"
#undef KM_VOCAB
  };
  return all;
}

struct Table {
  std::vector<const char*> flat;
  std::vector<int> first;
  Table() {
    for (const auto& v : Vocabs()) {
      first.push_back(static_cast<int>(flat.size()));
      flat.insert(flat.end(), v.texts.begin(), v.texts.end());
      flat.push_back(nullptr);
    }
  }
};

const Table& TheTable() {
  static const Table t;
  return t;
}
}  // namespace

const char* const* DisplayTexts = TheTable().flat.data();

int VocabFirst(VocabId v) { return TheTable().first[v]; }
int VocabSize(VocabId v) { return static_cast<int>(Vocabs()[v].texts.size()); }

const char* VocabText(VocabId v, int value) {
  if (value < 0 || value >= VocabSize(v)) return nullptr;
  return Vocabs()[v].texts[value];
}
