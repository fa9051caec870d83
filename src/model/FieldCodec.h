#pragma once
#include <cstdint>
#include <string>

#include "model/FieldDescriptor.h"

// Reads and writes the fields of a byte buffer that a descriptor table
// describes. Index errors read as -1 (texts: empty) and ignore writes.
class FieldCodec {
 public:
  FieldCodec(const FieldDescriptor* table, int count, std::uint8_t* buffer) {
    Init(table, count, buffer);
  }
  virtual ~FieldCodec() = default;

  virtual void Init(const FieldDescriptor* table, int count, std::uint8_t* buffer);
  virtual int GetValue(int i) const;
  virtual int GetRaw(int i) const;
  virtual std::string GetText(int i) const;
  virtual void SetValue(int i, int v);
  virtual void SetRaw(int i, int v);
  virtual void SetText(int i, const std::string& text);
  virtual char DecodeChar(char c) const { return c; }
  virtual char EncodeChar(char c) const { return c; }

  int GetDefault(int i) const;
  int GetBcd(int i) const;
  void SetBcd(int i, int v);
  static std::uint32_t SwapBytes(std::uint32_t word);

  int byteBase = 0;
  int bitBase = 0;

 private:
  bool Valid(int i) const { return i >= 0 && i < count_; }

  const FieldDescriptor* table_ = nullptr;
  int count_ = 0;
  std::uint8_t* buffer_ = nullptr;
};
