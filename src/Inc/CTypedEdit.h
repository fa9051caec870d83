#pragma once
// The typed entry field: accepts only the characters of its class, starts
// an edit with the first accepted character, restores the old text on Esc.
#include <string>

#include "Inc/CLimitEdit.h"

// The character classes of a typed entry field (the numbers are the
// classes' own).
enum class CharClass {
  Any = 0,
  Decimal = 1,    // digits, '.', ',' and blank
  SignedInt = 2,  // digits, blank, '-', '+'
  Dtmf = 3,       // digits, A-D, '#', '*'
  Printable = 4,  // any character from blank on
  SignedDecimal = 5,
  UnsignedInt = 6,  // digits and blank
  DigitsAbcd = 7,
  Octal = 8,
  None = 9,
  Hex = 10,
  Digits = 11,
  TypeCode = 12,    // the model type code, by position
  ToneDigits = 13,  // digits, A-D first, A-E after
};

class CTypedEdit : public CLimitEdit {
 public:
  void SetCharClass(::CharClass charClass) { charClass_ = charClass; }
  ::CharClass CharClass() const { return charClass_; }
  void SetSelectAll(int flag) { selectAll_ = flag; }
  int IsEscapeConsumed() const { return escConsumed_; }
  // The class-4 filter: ch when its low seven bits are 32 or more, else 0.
  static int FilterAscii(int ch);
  // Whether class charClass accepts ch with the caret at position.
  static bool Accepts(::CharClass charClass, unsigned char ch, int position);

 protected:
  bool PreTranslateMessage(Msg& msg) override;
  void BeforeStartEdit() override;

 private:
  std::string savedText_;
  int selectAll_ = 1;
  int escConsumed_ = 0;
  ::CharClass charClass_ = ::CharClass::Any;
};
