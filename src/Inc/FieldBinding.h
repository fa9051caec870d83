#pragma once
// One row of a screen's field table: a control id, the model field behind
// it, how its text is parsed and formatted, its range and what happens to a
// value outside it. Rows are made with the bind:: functions below and
// adjusted with the chained setters; BindingTable.h puts them to work.
#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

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

template <class Model>
struct FieldBinding {
  Bindings::RowInfo info;
  std::function<std::string(const Model&)> format;               // entries
  std::function<ParseResult(Model&, const std::string&)> parse;  // entries
  std::function<int(const Model&)> get;                          // choices, checks
  std::function<void(Model&, int)> set;                          // choices, checks

  FieldBinding CharClass(int charClass) && {
    info.charClass = charClass;
    return std::move(*this);
  }
  FieldBinding MaxLength(int length) && {
    info.maxLength = length;
    return std::move(*this);
  }
  // A refused value also shows string id message (else it only beeps).
  FieldBinding RefusalMessage(unsigned message) && {
    info.refusalMessage = message;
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
inline std::string FormatDecimal(long v) { return std::to_string(v); }

// An entry field over a number in [lo, hi], with its own text form (a
// frequency in MHz, a time in tenths). The length limit defaults to the
// longer end of the range.
template <class Model, class T>
FieldBinding<Model> Value(int ctrlId, FieldRef<Model, T> field, long lo, long hi,
                          std::function<std::optional<long>(const std::string&)> parse,
                          std::function<std::string(long)> format,
                          Refusal refusal = Refusal::Refuse) {
  FieldBinding<Model> row;
  row.info.ctrlId = ctrlId;
  row.info.kind = BindKind::Entry;
  row.info.charClass = lo < 0 ? 2 : 6;
  row.info.maxLength = static_cast<int>(std::max(format(lo).size(), format(hi).size()));
  row.format = [get = field.get, format](const Model& m) {
    return format(static_cast<long>(get(m)));
  };
  row.parse = [set = field.set, parse, lo, hi, refusal](Model& m, const std::string& text) {
    const std::optional<long> v = parse(text);
    if (!v) return ParseResult::Refused;
    if ((*v < lo || *v > hi) && refusal == Refusal::Refuse) return ParseResult::Refused;
    set(m, static_cast<T>(std::clamp(*v, lo, hi)));
    return ParseResult::Accepted;
  };
  return row;
}
template <class Model, class T>
FieldBinding<Model> Value(int ctrlId, T Model::*member, long lo, long hi,
                          std::function<std::optional<long>(const std::string&)> parse,
                          std::function<std::string(long)> format,
                          Refusal refusal = Refusal::Refuse) {
  return Value(ctrlId, Field(member), lo, hi, std::move(parse), std::move(format), refusal);
}

// An entry field over a decimal number in [lo, hi].
template <class Model, class F>
FieldBinding<Model> Number(int ctrlId, F Model::*member, long lo, long hi,
                           Refusal refusal = Refusal::Refuse) {
  return Value(ctrlId, member, lo, hi, ParseDecimal, FormatDecimal, refusal);
}
template <class Model, class T>
FieldBinding<Model> Number(int ctrlId, FieldRef<Model, T> field, long lo, long hi,
                           Refusal refusal = Refusal::Refuse) {
  return Value(ctrlId, std::move(field), lo, hi, ParseDecimal, FormatDecimal, refusal);
}

// An entry field over a text of at most maxLength characters (class 4:
// any printable character).
template <class Model>
FieldBinding<Model> Text(int ctrlId, FieldRef<Model, std::string> field, int maxLength) {
  FieldBinding<Model> row;
  row.info.ctrlId = ctrlId;
  row.info.kind = BindKind::Entry;
  row.info.charClass = 4;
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

// A combo box whose item index, plus offset, is the stored value; items is
// a list ending with nullptr (a DisplayTexts run), or nullptr when the
// screen fills the list itself.
template <class Model, class T>
FieldBinding<Model> Choice(int ctrlId, FieldRef<Model, T> field, const char* const* items = nullptr,
                           int offset = 0) {
  FieldBinding<Model> row;
  row.info.ctrlId = ctrlId;
  row.info.kind = BindKind::Choice;
  row.info.items = items;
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
}  // namespace bind
