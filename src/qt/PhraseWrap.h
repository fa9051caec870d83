#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class QFontMetrics;

// Where a prompt may break into lines: between phrases, not inside one. A
// bracketed group ("(0 - 9/A - D)"), a key with its action ("F10 for
// Menus", up to a run of blanks), a range ("0 - FFFF") and a limit ("Max 1
// Digit") are phrases; a run of blanks between them is a break. Where those
// breaks cannot make lines short enough, a line may also end before a
// bracket that follows a word or another phrase, and last inside a phrase:
// at its blanks and after its slashes.
class PhraseWrap {
 public:
  enum class Breaks { BetweenPhrases, BeforeBrackets, InsidePhrases };

  explicit PhraseWrap(const QString& text);
  // The phrases of text, in order.
  static QStringList Phrases(const QString& text);
  // The lines of the text, each at most width wide at fm, filled one after
  // the other using the breaks up to allowed; none when no such lines exist.
  QStringList Lines(const QFontMetrics& fm, int width, Breaks allowed) const;

 private:
  struct Break {
    qsizetype begin;  // [begin, end) is left out where a line ends here
    qsizetype end;
    Breaks kind;
  };
  QString text_;
  std::vector<Break> breaks_;
};
