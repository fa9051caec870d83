#pragma once
// The OTAR labels that the export and the printed report share: the title,
// then one label for each value line.
namespace report {
inline constexpr const char* kOtarLabels[] = {
    "***OTAR***", "OTAR", "OTAR RSI", "TEK Display", "Number of Retry", "Duration of Retry"};
}  // namespace report
