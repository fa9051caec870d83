#pragma once
#include <cstdint>

// Over-the-air rekeying settings. The setters keep every value in range.
class OtarData {
 public:
  OtarData() = default;
  virtual ~OtarData() = default;

  void SetDefaults();
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;

  int GetEnable() const { return enable; }
  int GetTekDisplay() const { return tekDisplay; }
  int GetRsi() const { return rsi; }
  int GetRetryCount() const { return retryCount; }
  int GetRetryDuration() const { return retryDuration; }
  int GetResponseKind() const { return responseKind; }
  int GetSpare() const { return spare; }
  void SetEnable(int v) { enable = v ? 1 : 0; }
  void SetTekDisplay(int v) { tekDisplay = v ? 1 : 0; }
  void SetRsi(int v);
  void SetRetryCount(int v) { retryCount = v >= 0 && v <= 10 ? v : 1; }
  void SetRetryDuration(int v) { retryDuration = v >= 0 && v <= 15 ? v : 0; }
  void SetResponseKind(int v) { responseKind = v >= 0 && v <= 2 ? v : 0; }
  void SetSpare(int v) { spare = v; }

 private:
  int enable = 0;
  int tekDisplay = 0;
  int responseKind = 0;
  int rsi = 1;
  int retryCount = 0;
  int retryDuration = 0;
  int spare = 0;
};

// Lines of the OTAR section of the report and the export: a heading and six values.
int GetOtarReportLineCount();
