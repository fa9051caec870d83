/*
 * Runs PhraseWrap over a table of texts, each with a width and a permitted kind of break, and
 * compares the lines it gives with those expected. Widths are counted in letters and turned into
 * pixels with a fixed-pitch font's metrics, so the table holds on any screen resolution. The
 * application object must exist before the font is made.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "QtTestApp.h"
#include "qt/PhraseWrap.h"

namespace {
using Breaks = PhraseWrap::Breaks;

struct WrapCase {
  const char* text;
  int columns;  // the line's width in letters of a fixed-pitch face
  Breaks allowed;
  // Empty when no permitted break gives lines that fit, and for an empty text.
  std::vector<std::string> lines;
};

// Lines break between phrases first; before a bracket that follows a word
// or a range, and inside a phrase, only where allowed; never when no such
// lines exist.
TEST(PhraseWrap, BreaksBetweenPhrasesBeforeInsideThem) {
  TestApp();
  QFont mono(QStringLiteral("Courier New"));
  // Keeps the font fixed-pitch through the fallback where Courier New is not installed.
  mono.setStyleHint(QFont::TypeWriter);
  const QFontMetrics fm(mono);
  const int letter = fm.horizontalAdvance(QLatin1Char('x'));
  const WrapCase cases[] = {
      {"F1 for Help   F2 for Next Group   F10 for Menus",
       40,
       Breaks::BetweenPhrases,
       {"F1 for Help   F2 for Next Group", "F10 for Menus"}},
      {"Page Code 3 Digits(0 - 9/A - D)",
       25,
       Breaks::BetweenPhrases,
       {"Page Code 3", "Digits(0 - 9/A - D)"}},
      {"ANI Transmit Method(PTT Pressed/PTT Released)", 30, Breaks::BetweenPhrases, {}},
      {"ANI Transmit Method(PTT Pressed/PTT Released)",
       30,
       Breaks::BeforeBrackets,
       {"ANI Transmit Method", "(PTT Pressed/PTT Released)"}},
      {"Tone Table(ZVEI1 - 3/PZVEI/DZVEI/PDZVEI)", 24, Breaks::BeforeBrackets, {}},
      {"Tone Table(ZVEI1 - 3/PZVEI/DZVEI/PDZVEI)",
       24,
       Breaks::InsidePhrases,
       {"Tone Table(ZVEI1 - 3/", "PZVEI/DZVEI/PDZVEI)"}},
      {"Lamp Mode(Key On/3 secs) ", 24, Breaks::BetweenPhrases, {"Lamp Mode(Key On/3 secs)"}},
      {"Market Application: 0 - FFFF(Hexadecimal)",
       24,
       Breaks::BetweenPhrases,
       {"Market Application:", "0 - FFFF(Hexadecimal)"}},
      {"App: 0 - FFFF(Hexadecimal)", 16, Breaks::BetweenPhrases, {}},
      {"App: 0 - FFFF(Hexadecimal)",
       16,
       Breaks::BeforeBrackets,
       {"App: 0 - FFFF", "(Hexadecimal)"}},
      {"Pause Character Max 1 Digit (0 - 9)",
       20,
       Breaks::BetweenPhrases,
       {"Pause Character", "Max 1 Digit (0 - 9)"}},
      {"", 24, Breaks::BetweenPhrases, {}},
  };
  for (const WrapCase& c : cases) {
    // Half a letter of slack lets a line of exactly c.columns letters fit, but not one more: "Lamp
    // Mode(Key On/3 secs) " fits 24 columns only because its trailing blank, the 25th letter, is
    // dropped.
    const QStringList lines = PhraseWrap(QString::fromLatin1(c.text))
                                  .Lines(fm, c.columns * letter + letter / 2, c.allowed);
    std::vector<std::string> got;
    for (const QString& line : lines) got.push_back(line.toStdString());
    EXPECT_EQ(got, c.lines) << c.text << " in " << c.columns;
  }
}
}  // namespace
