/*
 * Binds four byte fields and two timer lists to a private ModemData. LoadModels decodes it from
 * the image and the edits stay in that copy until StoreModels encodes it back.
 */
#include "common/CCmModem.h"

#include "Inc/ComboLists.h"
#include "model/RadioImage.h"

namespace {
using M = ModemData;

// A byte: a number above 255 leaves the old value, yet counts as an edit;
// an empty field is 0.
FieldBinding<M> ByteRow(int id, int M::*field) {
  return bind::Entry<M>(
      id, CharClass::UnsignedInt, 3, [field](const M& m) { return std::to_string(m.*field); },
      [field](M& m, const std::string& text) {
        const long n = bind::LeadingInteger(text);
        // Typing 300 over 12 keeps 12, while 255 is still taken.
        if (n >= 0 && n <= 255) m.*field = static_cast<int>(n);
        return ParseResult::Accepted;
      });
}

// Sixteen half seconds from first (in halves) through "%s sec".
ListSource HalfSeconds(int firstHalves) {
  // Returns a function, so the items are built when the list is asked for; firstHalves is captured
  // by value and outlives this call.
  return [firstHalves] {
    std::vector<ChoiceItem> items;
    for (int i = 0; i < 16; ++i) {
      const int halves = firstHalves + i;
      // The stored value is the item's index, not its count of halves. Starting from 1, index 0
      // reads "0.5 sec" and index 15 is 16 halves, "8 sec"; starting from 0, index 15 reads "7.5
      // sec".
      const std::string value = std::to_string(halves / 2) + (halves % 2 ? ".5" : "");
      items.push_back({value + " sec", i});
    }
    return items;
  };
}

std::vector<FieldBinding<M>> Rows() {
  return {
      ByteRow(IDC_MODEM_FUNC0, &M::modemFunc0),
      ByteRow(IDC_MODEM_FUNC1, &M::modemFunc1),
      ByteRow(IDC_MODEM_FUNC2, &M::modemFunc2),
      ByteRow(IDC_MODEM_MISC, &M::modemMisc),
      bind::List(IDC_MODEM_FADE_TIMER, &M::fadeTimer, HalfSeconds(0)),
      bind::List(IDC_MODEM_PTT_FAIL_TIMER, &M::pttFailTimer, HalfSeconds(1)),
  };
}
}  // namespace

CCmModem::CCmModem(Window* parent) : CCmScreen(kTemplateId, parent), fields_{modem_, Rows()} {}

void CCmModem::LoadModels() { modem_.LoadFromImage(RadioImage); }

void CCmModem::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

void CCmModem::StoreModels() { modem_.StoreToImage(RadioImage); }
