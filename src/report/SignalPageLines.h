#pragma once
// The lines of the report's signalling sections (pages 3 to 5), built from
// an image so they can be checked without a print device. Each function
// loads the models its section needs from img and returns the section's
// lines in print order.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace report {

// What the signalling sections ask of the radio beside the image.
struct SignalPageRadio {
  const std::uint8_t* img = nullptr;
  int productType = 0;  // 0 mobile, otherwise a handheld
  int lcdType = 0;      // 0 no display, 1 dot-matrix display
  bool Handheld() const { return productType != 0; }
};

using Lines = std::vector<std::string>;

// A value that does not apply.
inline constexpr const char* kNotApplicable = "----------";

// A value's text in its list; a value the list does not hold (only a
// damaged image gives one) prints nothing rather than reading past it.
std::string PickText(std::span<const char* const> texts, int value);
// "%-20s" of text.
std::string Field20(std::string text);

// "     " + the label in 23 characters + ": " + value as given (the value
// carries its own format).
std::string SignalItemLine(const std::string& label, const std::string& value);

Lines SelectableToneLines(const SignalPageRadio& radio);
Lines AniLines(const SignalPageRadio& radio);
Lines DtmfLines(const SignalPageRadio& radio);
Lines PagingCodeLines(const SignalPageRadio& radio);
Lines NonStdDcsLines(const SignalPageRadio& radio);
Lines NonStdCtcssLines(const SignalPageRadio& radio);

Lines TwoToneTableLines(const SignalPageRadio& radio);
Lines TwoToneSystemLines(const SignalPageRadio& radio);
Lines TwoToneDecodeLines(const SignalPageRadio& radio);
Lines TwoToneEncodeLines(const SignalPageRadio& radio);

// The 5-tone sections print the texts of their screens, each built hidden
// on RadioImage for the section and destroyed before it returns.
Lines FiveToneCommonLines(const SignalPageRadio& radio);
Lines FiveToneTableLines(const SignalPageRadio& radio);
Lines FiveToneSystemLines(const SignalPageRadio& radio);
Lines FiveToneStatusLines(const SignalPageRadio& radio);
Lines FiveToneDecodeLines(const SignalPageRadio& radio);
Lines FiveToneEncodeLines(const SignalPageRadio& radio);

}  // namespace report
