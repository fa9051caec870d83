#include "common/CCmOtar.h"

#include "Inc/ComboLists.h"
#include "common/CommonLists.h"
#include "common/NoPaste.h"
#include "model/RadioImage.h"

namespace {
using T = OtarData;

FieldRef<T, int> Accessor(int (T::*get)() const, void (T::*set)(int)) {
  return {[get](const T& t) { return (t.*get)(); }, [set](T& t, int v) { (t.*set)(v); }};
}

// The RSI takes any number: the record stores one outside its range as 1.
FieldBinding<T> RsiRow() {
  FieldBinding<T> row;
  row.info.ctrlId = IDC_OTAR_RSI;
  row.info.kind = BindKind::Entry;
  row.info.charClass = CharClass::UnsignedInt;
  row.info.maxLength = 7;
  row.format = [](const T& t) { return std::to_string(t.GetRsi()); };
  row.parse = [](T& t, const std::string& text) {
    t.SetRsi(static_cast<int>(bind::LeadingInteger(text)));
    return ParseResult::Accepted;
  };
  return row;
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
}  // namespace

CCmOtar::CCmOtar(Window* parent) : CCmScreen(kTemplateId, parent) {}

CCmOtar::~CCmOtar() = default;

void CCmOtar::LoadModels() { otar_.LoadFromImage(RadioImage); }

void CCmOtar::InitControls() {
  fields_ = std::make_unique<BindingTable<T>>(
      otar_, std::vector<FieldBinding<T>>{
                 bind::Choice(IDC_OTAR_ENABLE, Accessor(&T::GetEnable, &T::SetEnable),
                              VocabItems(VocabDisableEnable)),
                 RsiRow(),
                 // The image keeps one bit for the key's display: "Keyset Name"
                 // would come back as "TEK Alias", so it is not offered.
                 bind::List(IDC_OTAR_TEK_DISPLAY, Accessor(&T::GetTekDisplay, &T::SetTekDisplay),
                            VocabList(VocabOtarTekDisplay, 2)),
                 bind::List(IDC_OTAR_RETRY_COUNT, Accessor(&T::GetRetryCount, &T::SetRetryCount),
                            RetryCounts()),
                 bind::Choice(IDC_OTAR_RETRY_DURATION,
                              Accessor(&T::GetRetryDuration, &T::SetRetryDuration),
                              VocabItems(VocabOtarRetryDuration)),
             });
  Bind(*fields_);
  if (CTypedEdit* rsi = fields_->Entry(IDC_OTAR_RSI)) rsi->SetSelectAll(0);
  fields_->ShowAll();
}

void CCmOtar::StoreModels() { otar_.StoreToImage(RadioImage); }

bool CCmOtar::PreTranslateMessage(Msg& msg) {
  if (IsPasteInto(msg, {IDC_OTAR_RSI})) return true;
  return CCmScreen::PreTranslateMessage(msg);
}

bool CCmOtar::OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) {
  if (IsContextMenuOver(msg, w, {IDC_OTAR_RSI})) {
    result = 0;
    return true;
  }
  return CCmScreen::OnMessage(msg, w, l, result);
}
