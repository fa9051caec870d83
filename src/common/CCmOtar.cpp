#include "common/CCmOtar.h"

#include "Inc/ComboLists.h"
#include "common/CommonLists.h"
#include "model/RadioImage.h"

namespace {
using T = OtarData;

FieldRef<T, int> Accessor(int (T::*get)() const, void (T::*set)(int)) {
  return {[get](const T& t) { return (t.*get)(); }, [set](T& t, int v) { (t.*set)(v); }};
}

// The RSI takes any number: the record stores one outside its range as 1.
FieldBinding<T> RsiRow() {
  return bind::Entry<T>(
      IDC_OTAR_RSI, CharClass::UnsignedInt, 7,
      [](const T& t) { return std::to_string(t.GetRsi()); },
      [](T& t, const std::string& text) {
        t.SetRsi(static_cast<int>(bind::LeadingInteger(text)));
        return ParseResult::Accepted;
      });
}

// "Disable", then "1  time", "2  times" ... "10 times".
ListSource RetryCounts() {
  return [] {
    std::vector<ChoiceItem> items{{"Disable", 0}};
    for (int n = 1; n <= 10; ++n) {
      char text[16];
      std::snprintf(text, sizeof text, "%-2d time%s", n, n == 1 ? "" : "s");
      items.push_back({text, n});
    }
    return items;
  };
}

std::vector<FieldBinding<T>> Rows() {
  return {
      bind::Choice(IDC_OTAR_ENABLE, Accessor(&T::GetEnable, &T::SetEnable),
                   VocabItems(VocabDisableEnable)),
      RsiRow(),
      // The image keeps one bit for the key's display: "Keyset Name"
      // would come back as "TEK Alias", so it is not offered.
      bind::List(IDC_OTAR_TEK_DISPLAY, Accessor(&T::GetTekDisplay, &T::SetTekDisplay),
                 VocabList(VocabOtarTekDisplay, 2)),
      bind::List(IDC_OTAR_RETRY_COUNT, Accessor(&T::GetRetryCount, &T::SetRetryCount),
                 RetryCounts()),
      bind::Choice(IDC_OTAR_RETRY_DURATION, Accessor(&T::GetRetryDuration, &T::SetRetryDuration),
                   VocabItems(VocabOtarRetryDuration)),
  };
}
}  // namespace

CCmOtar::CCmOtar(Window* parent) : CCmScreen(kTemplateId, parent), fields_{otar_, Rows()} {
  RefusePaste({IDC_OTAR_RSI});
}

void CCmOtar::LoadModels() { otar_.LoadFromImage(RadioImage); }

void CCmOtar::InitControls() {
  Bind(fields_);
  if (CTypedEdit* rsi = fields_.Entry(IDC_OTAR_RSI)) rsi->SetSelectAll(0);
  fields_.ShowAll();
}

void CCmOtar::StoreModels() { otar_.StoreToImage(RadioImage); }
