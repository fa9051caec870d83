#pragma once
// The Radio menu's link over the real serial driver, the progress dialog's
// transfers and the alignment engine. A command whose transfers or screens
// this build lacks is not supported, so the frame keeps it disabled.
#include <cstdint>

#include "app/RadioLink.h"
#include "model/OwnedGlobal.h"

class CAlignEngine;
class RsDrv;

// Owns what SerialDriver, BackupImage, SecondImage and AlignEngine point at
// during a command; the transfers that use them have ended (their worker
// joined) when RunTransfer returns.
class SerialRadioLink : public RadioLink {
 public:
  SerialRadioLink();
  // Frees whatever a command left and clears its globals.
  ~SerialRadioLink() override;
  SerialRadioLink(const SerialRadioLink&) = delete;
  SerialRadioLink& operator=(const SerialRadioLink&) = delete;

  bool Supports(int commandId) const override;
  void CreateDriver(unsigned readTimeoutMs) override;
  void DeleteDriver() override;
  int RunTransfer(int operation) override;
  std::uint8_t* AllocateBackupImage() override;
  void FreeBackupImage() override;
  std::uint8_t* AllocateSecondImage() override;
  void FreeSecondImage() override;
  void SetAlignmentActive(int active) override;
  void SetChainedTransfer(int chained) override;
  bool EnterAlignment() override;
  void LeaveAlignment() override;
  void RestartRadio() override;
  void Sleep(unsigned ms) override;
  void CreateAlignEngine() override;
  void DeleteAlignEngine() override;
  void ChangeMode(int mode) override;
  void EngineLoadFromImage(const std::uint8_t* image) override;
  void RestoreImage() override;
  int ClassifyAdjustData(const std::uint8_t* image) override;
  bool RecoverAdjustData(std::uint8_t* image, int code) override;
  bool RecoverFromDataFile(std::uint8_t* image) override;
  int RunAlignmentSheet() override;
  int RunFineAlignment() override;

 private:
  OwnedGlobal<RsDrv> driver_;
  OwnedGlobal<std::uint8_t[]> backup_;
  OwnedGlobal<std::uint8_t[]> second_;
  OwnedGlobal<CAlignEngine> engine_;
};
