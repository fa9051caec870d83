#pragma once
// The typed entry field: accepts only the characters of its class, starts
// an edit with the first accepted character, restores the old text on Esc.
#include <string>

#include "Inc/CLimitEdit.h"

// The character classes of a typed entry field.
struct CharClass {
  static constexpr int Any = 0;
  static constexpr int Decimal = 1;    // digits, '.', ',' and blank
  static constexpr int SignedInt = 2;  // digits, blank, '-', '+'
  static constexpr int Dtmf = 3;       // digits, A-D, '#', '*'
  static constexpr int Printable = 4;  // any character from blank on
  static constexpr int SignedDecimal = 5;
  static constexpr int UnsignedInt = 6;  // digits and blank
  static constexpr int DigitsAbcd = 7;
  static constexpr int Octal = 8;
  static constexpr int None = 9;
  static constexpr int Hex = 10;
  static constexpr int Digits = 11;
  static constexpr int TypeCode = 12;    // the model type code, by position
  static constexpr int ToneDigits = 13;  // digits, A-D first, A-E after
};

class CTypedEdit : public CLimitEdit {
 public:
  void SetCharClass(int charClass) { charClass_ = charClass; }
  int CharClass() const { return charClass_; }
  void SetSelectAll(int flag) { selectAll_ = flag; }
  int IsEscapeConsumed() const { return escConsumed_; }
  // The class-4 filter: ch when its low seven bits are 32 or more, else 0.
  static int FilterAscii(int ch);
  // Whether class charClass accepts ch with the caret at position.
  static bool Accepts(int charClass, unsigned char ch, int position);

 protected:
  bool PreTranslateMessage(Msg& msg) override;
  void BeforeStartEdit() override;

 private:
  std::string savedText_;
  int selectAll_ = 1;
  int escConsumed_ = 0;
  int charClass_ = 0;
};
