#include "qt/PhraseWrap.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace {
// A bracketed group, a function key and what it does up to a run of
// blanks ("F1 for Help   F2 for Next Group"), a range ("0 - FFFF") or a
// limit ("Max 1 Digit").
const QRegularExpression& PhrasePattern() {
  static const QRegularExpression phrase(QStringLiteral(
      R"(\([^()]*\)|\[[^\[\]]*\]|\bF\d{1,2} for \S+(?: \S+)*|[^\s()\[\]]+ - [^\s()\[\]]+|\bMax \d+ \w+)"));
  return phrase;
}

// As wide as a line of it is drawn (with the last glyph's overhang).
int Width(const QFontMetrics& fm, const QString& s) {
  return fm.size(Qt::TextSingleLine, s).width();
}

bool Blank(QChar c) { return c == QLatin1Char(' '); }
bool Opening(QChar c) { return c == QLatin1Char('(') || c == QLatin1Char('['); }
}  // namespace

QStringList PhraseWrap::Phrases(const QString& text) {
  QStringList out;
  for (auto it = PhrasePattern().globalMatch(text); it.hasNext();) out << it.next().captured();
  return out;
}

PhraseWrap::PhraseWrap(const QString& text) : text_(text) {
  while (!text_.isEmpty() && Blank(text_.back())) text_.chop(1);
  // Each character's phrase, numbered from 1; 0 outside every phrase.
  std::vector<int> phraseOf(std::size_t(text_.size()), 0);
  int count = 0;
  for (auto it = PhrasePattern().globalMatch(text_); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    ++count;
    for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
      phraseOf[std::size_t(i)] = count;
  }
  const auto phrase = [&](qsizetype i) { return phraseOf[std::size_t(i)] != 0; };
  const auto starts = [&](qsizetype i) {
    return phrase(i) && phraseOf[std::size_t(i)] != phraseOf[std::size_t(i - 1)];
  };
  for (qsizetype i = 1; i < text_.size(); ++i) {
    if (Blank(text_[i])) {
      qsizetype end = i;
      while (Blank(text_[end])) ++end;  // the text ends in no blank
      breaks_.push_back({i, end, phrase(i) ? Breaks::InsidePhrases : Breaks::BetweenPhrases});
      i = end - 1;
    } else if (Blank(text_[i - 1])) {
      continue;
    } else if (Opening(text_[i]) && starts(i)) {
      breaks_.push_back({i, i, Breaks::BeforeBrackets});
    } else if (phrase(i) && text_[i - 1] == QLatin1Char('/')) {
      breaks_.push_back({i, i, Breaks::InsidePhrases});
    }
  }
}

QStringList PhraseWrap::Lines(const QFontMetrics& fm, int width, Breaks allowed) const {
  if (text_.isEmpty()) return {};
  QStringList lines;
  qsizetype start = 0;
  auto next = breaks_.begin();
  while (Width(fm, text_.mid(start)) > width) {
    // The last break whose line still fits.
    const Break* end = nullptr;
    for (; next != breaks_.end(); ++next) {
      if (next->kind > allowed || next->begin <= start) continue;
      if (Width(fm, text_.mid(start, next->begin - start)) > width) break;
      end = &*next;
    }
    if (!end) return {};
    lines << text_.mid(start, end->begin - start);
    start = end->end;
  }
  lines << text_.mid(start);
  return lines;
}
