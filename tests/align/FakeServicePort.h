/*
 * Stands in for the radio during alignment tests. Command methods hand their name and arguments to
 * Rec, which logs them as one line and looks the name up in failing; the status read and the error
 * report write to the log themselves. The D/A setters also keep their values, and the next status
 * read works out its levels from them. EEPROM and flash writes land in memory that the matching
 * reads return, while ReadByte draws on a queue the test fills.
 */
#pragma once
// A scripted radio behind the alignment's service commands: it records
// every command as text, keeps EEPROM words and flash blocks, and answers
// the status reads from functions of the last D/A values a test sets.
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "align/AlignServicePort.h"

class FakeServicePort : public AlignServicePort {
 public:
  std::vector<std::string> log;
  std::set<std::string> failing;  // command names that fail ("TransmitOn", ...)
  std::uint8_t eeprom[512] = {};
  std::map<int, std::vector<std::uint8_t>> flash;
  // Status: VCO level and lock from the last 0x32 VCO value; RSSI from the
  // last first D/A value; battery and noise as set.
  std::function<int(int)> vcoLevel = [](int) { return 128; };
  std::function<int(int)> lockLevel = [](int) { return 255; };
  std::function<int(int)> rssi = [](int) { return 0; };
  int battery = 0, noise = 0;
  // Counts down one per status read and is used up before failing is looked at. With 2, two reads
  // fail and the third answers; the failed ones still add "Status" to the log.
  int statusFailuresLeft = 0;  // the next reads that fail
  std::deque<int> modeBytes;   // bytes ReadByte delivers; 2 (time-out) when empty
  std::vector<int> bauds;
  std::vector<int> sentBytes;
  int firstDa = 0, vcoDa = 0;

  std::string Last() const { return log.empty() ? "" : log.back(); }
  // Matches the start of a line, so Count("SendCmd39") adds up the On and Off commands, and
  // Count("EepromRead 5") also counts word 50. Use Has for one exact line.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& l : log) n += l.rfind(prefix, 0) == 0;
    return n;
  }
  bool Has(const std::string& line) const {
    for (const auto& l : log)
      if (l == line) return true;
    return false;
  }

  bool SelectTestChannel(int a, int b) override { return Rec("SelectTestChannel", {a, b}); }
  bool ReadServiceStatus(std::uint8_t s[6]) override {
    log.push_back("Status");
    if (statusFailuresLeft > 0) {
      --statusFailuresLeft;
      return false;
    }
    if (failing.count("Status")) return false;
    s[0] = static_cast<std::uint8_t>(battery);
    s[1] = static_cast<std::uint8_t>(noise);
    // Levels are cut to one byte: a function that returns 300 reads back as 44.
    s[2] = static_cast<std::uint8_t>(rssi(firstDa));
    s[3] = 0;
    s[4] = static_cast<std::uint8_t>(vcoLevel(vcoDa));
    s[5] = static_cast<std::uint8_t>(lockLevel(vcoDa));
    return true;
  }
  bool SetVcoDac(int v) override {
    // Stored before Rec decides the outcome, so even a failing command moves the VCO and lock
    // levels. The first D/A value, and with it the RSSI, stays.
    vcoDa = v;
    return Rec("SetVcoDac", {v});
  }
  bool SetDacValue(int a, int b) override {
    firstDa = a;
    vcoDa = b;
    return Rec("SetDacValue", {a, b});
  }
  // Only logged: the status levels do not follow this command.
  bool SetDacQuad(int a, int b, int c, int d) override { return Rec("SetDacQuad", {a, b, c, d}); }
  bool TransmitOn() override { return Rec("TransmitOn", {}); }
  bool TransmitOff() override { return Rec("TransmitOff", {}); }
  bool SetServiceWord(int w) override { return Rec("SetServiceWord", {w}); }
  bool DcsModulationOn() override { return Rec("DcsModulationOn", {}); }
  bool DcsModulationOff() override { return Rec("DcsModulationOff", {}); }
  // Succeeds even when its name is in failing.
  bool RestartRadio() override {
    Rec("RestartRadio", {});
    return true;
  }
  bool SendCmd39On() override { return Rec("SendCmd39On", {}); }
  bool SendCmd39Off() override { return Rec("SendCmd39Off", {}); }
  bool SendCmd3B(int a, int b, int c) override { return Rec("SendCmd3B", {a, b, c}); }
  int EepromRead(int word, std::uint8_t out[2]) override {
    if (!Rec("EepromRead", {word})) return 2;
    // A word is two bytes: word 5 is bytes 10 and 11. The array holds words 0 to 255.
    out[0] = eeprom[2 * word];
    out[1] = eeprom[2 * word + 1];
    return 0;
  }
  int EepromWrite(int word, const std::uint8_t in[2]) override {
    if (!Rec("EepromWrite", {word, in[0], in[1]})) return 2;
    eeprom[2 * word] = in[0];
    eeprom[2 * word + 1] = in[1];
    return 0;
  }
  int FlashReadBlock(int block, std::uint8_t out[128]) override {
    if (!Rec("FlashReadBlock", {block})) return 2;
    auto& b = flash[block];
    // A block that was never written is created here and reads as 128 zero bytes.
    b.resize(128);
    std::memcpy(out, b.data(), 128);
    return 0;
  }
  int FlashWriteBlock(int block, const std::uint8_t in[128]) override {
    if (!Rec("FlashWriteBlock", {block})) return 1;
    flash[block].assign(in, in + 128);
    return 0;
  }
  int SendByte(std::uint8_t b) override {
    // Kept even when the send is made to fail.
    sentBytes.push_back(b);
    return Rec("SendByte", {b}) ? 0 : 1;
  }
  int ReadByte(std::uint8_t& b) override {
    // An empty queue leaves b untouched. Neither outcome is logged.
    if (modeBytes.empty()) return 2;
    b = static_cast<std::uint8_t>(modeBytes.front());
    modeBytes.pop_front();
    return 0;
  }
  bool SetPortBaud(int index) override {
    bauds.push_back(index);
    return Rec("SetPortBaud", {index});
  }
  void ReportPortError() override { log.push_back("ReportPortError"); }

 private:
  // Joins name and arguments with single spaces, as in "SetDacValue 3 7", the form Has and Last
  // work with. The line is logged before the outcome is known, so failed commands count too. Only
  // the bare name is looked up: a command fails for all its arguments or for none.
  bool Rec(const char* name, std::initializer_list<int> args) {
    std::string line = name;
    for (int a : args) line += " " + std::to_string(a);
    log.push_back(line);
    return failing.count(name) == 0;
  }
};
