#pragma once
// The typed entry field: accepts only the characters of its class, starts
// an edit with the first accepted character, restores the old text on Esc.
#include <string>

#include "Inc/CLimitEdit.h"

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
