#pragma once
// One row of a screen's field table: a control id, the model field behind
// it, how its text is parsed and formatted, its range, what happens to a
// value it cannot take, and when the control is enabled and shown. Rows are
// made with the bind:: functions below and adjusted with the chained
// setters; Inc/BindingTable.h puts them to work (and shows how a screen
// is written).
#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Inc/Bindings.h"

// A model field reached through a member or an accessor pair.
template <class Model, class T>
struct FieldRef {
  std::function<T(const Model&)> get;
  std::function<void(Model&, T)> set;
};

// The field of a member, whatever its integral type.
template <class Model, class T>
FieldRef<Model, T> Field(T Model::*member) {
  return {[member](const Model& m) { return m.*member; },
          [member](Model& m, T v) { m.*member = v; }};
}

// The items of a list the table fills; item data is the stored value.
// Called again after every applied change: a list that follows the model
// (or the screen's state) is refilled when its items change.
using ListSource = std::function<std::vector<ChoiceItem>()>;

template <class Model>
struct FieldBinding {
  using Condition = std::function<bool(const Model&)>;

  Bindings::RowInfo info;
  std::function<std::string(const Model&)> format;               // entries, labels
  std::function<ParseResult(Model&, const std::string&)> parse;  // entries
  std::function<int(const Model&)> get;                          // choices, checks
  std::function<void(Model&, int)> set;                          // choices, checks
  ListSource items;                                              // listed choices
  Condition enabledWhen;
  Condition shownWhen;

  FieldBinding CharClass(::CharClass charClass) && {
    info.charClass = charClass;
    return std::move(*this);
  }
  FieldBinding MaxLength(int length) && {
    info.maxLength = length;
    return std::move(*this);
  }
  // A refused value beeps (the Hardware screen's rule).
  FieldBinding Beeps() && {
    if (info.refusal != Refusal::Clamp) info.refusal = Refusal::Beep;
    return std::move(*this);
  }
  // A refused value shows string id message (instead of any beep).
  FieldBinding RefusalMessage(unsigned message) && {
    info.refusalMessage = message;
    return std::move(*this);
  }
  // Enabled exactly when the condition holds (an entry: idle or unavailable).
  FieldBinding EnabledWhen(Condition when) && {
    enabledWhen = std::move(when);
    return std::move(*this);
  }
  // Shown exactly when the condition holds.
  FieldBinding ShownWhen(Condition when) && {
    shownWhen = std::move(when);
    return std::move(*this);
  }
  // A listed choice whose value no item holds shows its first item.
  FieldBinding FirstItemWhenAbsent() && {
    info.firstWhenAbsent = true;
    return std::move(*this);
  }
  // The label in front of the control is enabled and shown with it.
  FieldBinding WithLabel(int labelId) && {
    info.labelId = labelId;
    return std::move(*this);
  }
};

namespace bind {
// Decimal text of a number, blanks ignored; nullopt for anything else.
inline std::optional<long> ParseDecimal(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ' ') digits += c;
  if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
  long v = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return v;
}
// The number a text starts with, as the C library reads it: leading blanks,
// a sign, digits; 0 when there are none.
inline long LeadingInteger(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  long v = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > 999999999L) break;  // far outside any field's range
  }
  return negative ? -v : v;
}
inline std::string FormatDecimal(long v) { return std::to_string(v); }

// An entry field with a rule of its own: format gives the text of the
// model, parse takes a typed text into it (Refused shows the stored text
// again).
template <class Model>
FieldBinding<Model> Entry(int ctrlId, CharClass charClass, int maxLength,
                          std::function<std::string(const Model&)> format,
                          std::function<ParseResult(Model&, const std::string&)> parse) {
  FieldBinding<Model> row;
  row.info.ctrlId = ctrlId;
  row.info.kind = BindKind::Entry;
  row.info.charClass = charClass;
  row.info.maxLength = maxLength;
  row.format = std::move(format);
  row.parse = std::move(parse);
  return row;
}

// An entry field over a number in [lo, hi], with its own text form (a
// frequency in MHz, a time in tenths). The length limit defaults to the
// longer end of the range. Silent and Beep refuse a text that does not
// parse or lies outside the range; Clamp reads such a text as its leading
// number (0 without one) and takes the nearest end of the range.
template <class Model, class T>
FieldBinding<Model> Value(int ctrlId, FieldRef<Model, T> field, long lo, long hi,
                          std::function<std::optional<long>(const std::string&)> parse,
                          std::function<std::string(long)> format,
                          Refusal refusal = Refusal::Silent) {
  FieldBinding<Model> row;
  row.info.ctrlId = ctrlId;
  row.info.kind = BindKind::Entry;
  row.info.charClass = lo < 0 ? CharClass::SignedInt : CharClass::UnsignedInt;
  row.info.maxLength = static_cast<int>(std::max(format(lo).size(), format(hi).size()));
  row.info.refusal = refusal;
  row.format = [get = field.get, format](const Model& m) {
    return format(static_cast<long>(get(m)));
  };
  row.parse = [set = field.set, parse, lo, hi, refusal](Model& m, const std::string& text) {
    std::optional<long> v = parse(text);
    if (refusal == Refusal::Clamp) {
      if (!v) v = LeadingInteger(text);
    } else if (!v || *v < lo || *v > hi) {
      return ParseResult::Refused;
    }
    set(m, static_cast<T>(std::clamp(*v, lo, hi)));
    return ParseResult::Accepted;
  };
  return row;
}
template <class Model, class T>
FieldBinding<Model> Value(int ctrlId, T Model::*member, long lo, long hi,
                          std::function<std::optional<long>(const std::string&)> parse,
                          std::function<std::string(long)> format,
                          Refusal refusal = Refusal::Silent) {
  return Value(ctrlId, Field(member), lo, hi, std::move(parse), std::move(format), refusal);
}

// An entry field over a decimal number in [lo, hi].
template <class Model, class F>
FieldBinding<Model> Number(int ctrlId, F Model::*member, long lo, long hi,
                           Refusal refusal = Refusal::Silent) {
  return Value(ctrlId, member, lo, hi, ParseDecimal, FormatDecimal, refusal);
}
template <class Model, class T>
FieldBinding<Model> Number(int ctrlId, FieldRef<Model, T> field, long lo, long hi,
                           Refusal refusal = Refusal::Silent) {
  return Value(ctrlId, std::move(field), lo, hi, ParseDecimal, FormatDecimal, refusal);
}

// An entry field over a text of at most maxLength characters (any
// printable character).
template <class Model>
FieldBinding<Model> Text(int ctrlId, FieldRef<Model, std::string> field, int maxLength) {
  FieldBinding<Model> row;
  row.info.ctrlId = ctrlId;
  row.info.kind = BindKind::Entry;
  row.info.charClass = CharClass::Printable;
  row.info.maxLength = maxLength;
  row.format = field.get;
  row.parse = [set = field.set, maxLength](Model& m, const std::string& text) {
    set(m, text.substr(0, static_cast<std::size_t>(maxLength)));
    return ParseResult::Accepted;
  };
  return row;
}
template <class Model>
FieldBinding<Model> Text(int ctrlId, std::string Model::*member, int maxLength) {
  return Text(ctrlId, Field(member), maxLength);
}

// A combo box that the table fills from items; the chosen item's data is
// the stored value, and the item whose data is the value is selected (none
// when no item has it). See Inc/ComboLists.h for vocabulary runs, number
// ranges and lists of (text, value).
template <class Model, class T>
FieldBinding<Model> List(int ctrlId, FieldRef<Model, T> field, ListSource items) {
  FieldBinding<Model> row;
  row.info.ctrlId = ctrlId;
  row.info.kind = BindKind::Choice;
  row.info.listed = true;
  row.items = std::move(items);
  row.get = [get = field.get](const Model& m) { return static_cast<int>(get(m)); };
  row.set = [set = field.set](Model& m, int value) { set(m, static_cast<T>(value)); };
  return row;
}
template <class Model, class T>
FieldBinding<Model> List(int ctrlId, T Model::*member, ListSource items) {
  return List(ctrlId, Field(member), std::move(items));
}

// A combo box whose item index, plus offset, is the stored value; items is
// a list ending with nullptr (a DisplayTexts run), or nullptr when the
// screen fills the list itself.
template <class Model, class T>
FieldBinding<Model> Choice(int ctrlId, FieldRef<Model, T> field, const char* const* items = nullptr,
                           int offset = 0) {
  if (items) {
    return List(ctrlId, std::move(field), [items, offset] {
      std::vector<ChoiceItem> list;
      for (int i = 0; items[i]; ++i) list.push_back({items[i], i + offset});
      return list;
    });
  }
  FieldBinding<Model> row;
  row.info.ctrlId = ctrlId;
  row.info.kind = BindKind::Choice;
  row.get = [get = field.get, offset](const Model& m) { return static_cast<int>(get(m)) - offset; };
  row.set = [set = field.set, offset](Model& m, int index) {
    set(m, static_cast<T>(index + offset));
  };
  return row;
}
template <class Model, class T>
FieldBinding<Model> Choice(int ctrlId, T Model::*member, const char* const* items = nullptr,
                           int offset = 0) {
  return Choice(ctrlId, Field(member), items, offset);
}

// A check box over a 0/1 field.
template <class Model, class T>
FieldBinding<Model> Check(int ctrlId, FieldRef<Model, T> field) {
  FieldBinding<Model> row;
  row.info.ctrlId = ctrlId;
  row.info.kind = BindKind::Check;
  row.get = [get = field.get](const Model& m) { return get(m) ? 1 : 0; };
  row.set = [set = field.set](Model& m, int check) { set(m, static_cast<T>(check ? 1 : 0)); };
  return row;
}
template <class Model, class T>
FieldBinding<Model> Check(int ctrlId, T Model::*member) {
  return Check(ctrlId, Field(member));
}

// A static text that shows a model text (none: its template text stays);
// give it EnabledWhen / ShownWhen for a label or group box that follows
// the model.
template <class Model>
FieldBinding<Model> Label(int ctrlId, std::function<std::string(const Model&)> text = {}) {
  FieldBinding<Model> row;
  row.info.ctrlId = ctrlId;
  row.info.kind = BindKind::Label;
  row.info.hasText = static_cast<bool>(text);
  row.format = std::move(text);
  return row;
}
}  // namespace bind
