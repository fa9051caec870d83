/*
 * Checks how a radio image is classified and repaired. An image holds working adjustment data, a
 * second copy called the Shipping Default and a flash header; classification turns their state
 * into a code, and that code tells the recovery which copy to trust or whether to ask for a saved
 * file. Each recovery test starts from a healthy image with recognisable bytes, damages it, queues
 * the answers to the message boxes and file dialogs, and then makes the call. Queueing comes first
 * because the engine asks its questions during the call. Afterwards the bytes show which source
 * each part came from.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "AlignTestEnv.h"
#include "align/CAlignEngine.h"
#include "model/AlignDataAccessors.h"
#include "model/SetupAccessors.h"

namespace {
// Moves a Shipping Default address for product types from 2 up, where that block lies 2304 bytes
// higher: 32020 becomes 34324 for type 2 and stays 32020 for type 0.
int Sd(int productType, int m) { return productType >= 2 ? m + 2304 : m; }
int Flash0(int productType) { return productType >= 2 ? 2048 : 512; }

// The radio's image in a state whose three tests all pass.
void MakeHealthy(std::uint8_t* img, int pt) {
  SetBE(img, 502, 2, 0x0600);
  SetBE(img, Sd(pt, 32020), 2, 0x0330);
  img[38] = 0x10;
  img[Flash0(pt)] = 1;
  img[Flash0(pt) + 1] = 2;
  img[Flash0(pt) + 2] = 0x80;
  // Stored last, because the sum is computed from the image as it stands and the writes above
  // would make an earlier one wrong.
  fsetAdjustChecksum(img, ComputeAdjustChecksum(img));
}

struct ClassCase {
  const char* name;
  void (*damage)(std::uint8_t* img, int pt);
  // Built from bits: 1 for the working data, 2 for the Shipping Default and 0x80 for the flash
  // header. Working data and header together give 0x81, both copies give 3.
  int code;
};

const ClassCase kClasses[] = {
    {"Healthy", [](std::uint8_t*, int) {}, 0},
    {"FlashHeaderDamaged", [](std::uint8_t* img, int pt) { img[Flash0(pt) + 2] = 0x81; }, 0x80},
    {"WorkingChecksumOff", [](std::uint8_t* img, int) { img[6] ^= 1; }, 1},
    {"Byte38Erased",
     [](std::uint8_t* img, int) {
       // The checksum is made to fit again, so the erased byte 38 alone must lead to code 1.
       img[38] = 0xFF;
       fsetAdjustChecksum(img, ComputeAdjustChecksum(img));
     },
     1},
    {"WorkingAndHeaderDamaged",
     [](std::uint8_t* img, int pt) {
       SetBE(img, 502, 2, 0x0500);
       img[Flash0(pt)] = 0xFF;
     },
     0x81},
    {"ShippingDefaultDamaged",
     [](std::uint8_t* img, int pt) { SetBE(img, Sd(pt, 32020), 2, 0x0500); }, 2},
    {"BothDamaged",
     [](std::uint8_t* img, int pt) {
       SetBE(img, Sd(pt, 32020), 2, 0x0500);
       img[4] ^= 1;
     },
     3},
};

// Runs each of the seven cases for product types 0 and 2, fourteen runs in all, since the
// addresses differ between the two.
class Classification : public ::testing::TestWithParam<std::tuple<ClassCase, int>> {};

TEST_P(Classification, CodeOfTheThreeTests) {
  const auto& [c, pt] = GetParam();
  AlignEnv env(pt);
  // A copy is damaged, so the environment's default image stays as it was.
  auto img = std::make_unique<ImageBytes>(*env.image);
  MakeHealthy(img->data(), pt);
  c.damage(img->data(), pt);
  EXPECT_EQ(env.engine->ClassifyAdjustData(img->data()), c.code);
}

INSTANTIATE_TEST_SUITE_P(Cases, Classification,
                         ::testing::Combine(::testing::ValuesIn(kClasses), ::testing::Values(0, 2)),
                         [](const auto& tp) {
                           return std::string(std::get<0>(tp.param).name) +
                                  (std::get<1>(tp.param) ? "Handheld" : "Mobile");
                         });

// Builds a radio image whose working bytes and Shipping Default differ in a known way, so a test
// can tell from a value where it was copied from.
class Recovery : public ::testing::Test {
 protected:
  explicit Recovery(int productType = 0) : env(productType), pt(productType) {
    radio = std::make_unique<ImageBytes>(*env.image);
    // Byte 39 keeps the set-up bits of the radio.
    for (int i = 0; i < 39; ++i) (*radio)[i] = static_cast<std::uint8_t>(0x20 + i);
    // Each byte holds the low byte of its offset: address 32032 is offset 416 and so holds 0xA0,
    // while its working partner, byte 6, holds 0x26. MakeHealthy must follow, as this loop also
    // runs over the word at 32020.
    for (int i = 0; i < 512; ++i) (*radio)[Sd(pt, 31616) + i] = static_cast<std::uint8_t>(i);
    MakeHealthy(radio->data(), pt);
  }
  std::uint8_t* R() { return radio->data(); }
  std::uint8_t& SdByte(int m) { return (*radio)[Sd(pt, m)]; }
  // A saved data file of the radio's kind, band and variant.
  std::string SaveFile(const std::string& name, const ImageBytes& img) {
    const std::string path = env.dir.File(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(img.data(), 1, img.size(), f);
    std::fclose(f);
    return path;
  }
  void ExpectNoErrors() { EXPECT_EQ(env.host.ErrorText(), ""); }

  AlignEnv env;
  int pt;
  std::unique_ptr<ImageBytes> radio;
};

TEST_F(Recovery, DeclinedWorkingValidRecoveryChangesNothing) {
  const ImageBytes before = *radio;
  env.host.ExpectMessageBox(IDNO, "Adjustment Data is NOT defected.");
  EXPECT_FALSE(env.engine->RecoverAdjustData(R(), 0));
  EXPECT_TRUE(std::memcmp(before.data(), R(), kImageSize) == 0);
  ExpectNoErrors();
}

TEST_F(Recovery, WorkingValidTakesTheSensitivityLineIntoTheShippingDefault) {
  env.host.ExpectMessageBox(IDYES, "Recover to Shipping Default?");
  // Read before the call, because the recovery writes into the Shipping Default as well and a
  // later read could hide a wrong copy direction.
  const int sd6 = SdByte(32032), sd26 = SdByte(32050);
  EXPECT_TRUE(env.engine->RecoverAdjustData(R(), 0));
  ExpectNoErrors();
  // 0x42. This byte travels from the working data to the Shipping Default, against the direction
  // of bytes 6 and 26 below.
  EXPECT_EQ(SdByte(31618), 0x20 + 34);  // working byte 34
  EXPECT_EQ((*radio)[6], sd6);
  EXPECT_EQ((*radio)[26], sd26);
  // Reference frequencies of a mobile VHF set.
  EXPECT_EQ(GetBE(R(), 32, 2), 1540u);
  EXPECT_EQ(GetBE(R(), Sd(pt, 31616), 2), 1540u);
  // Tuning entries lie six bytes apart in the working data but five apart in the Shipping Default,
  // so entry 8 is at 494 here and at 32096 there.
  EXPECT_EQ(GetBE(R(), 446 + 6 * 8, 2), 1540u);
  EXPECT_EQ(GetBE(R(), Sd(pt, 32056 + 5 * 8), 2), 1540u);
  EXPECT_EQ(fgetAdjustChecksum(R()), ComputeAdjustChecksum(R()));
  EXPECT_EQ(fgetDefaultChecksum(R()), ComputeShippingDefaultChecksum(R()));
}

TEST_F(Recovery, WorkingDamagedTakesEverythingFromTheShippingDefault) {
  (*radio)[6] ^= 0xFF;
  ASSERT_EQ(env.engine->ClassifyAdjustData(R()), 1);
  env.host.ExpectMessageBox(IDYES, "Adjustment Data is defected.");
  EXPECT_TRUE(env.engine->RecoverAdjustData(R(), 1));
  ExpectNoErrors();
  // With the working data damaged, byte 34 comes from the Shipping Default, the reverse of what
  // happens when the working data is valid.
  EXPECT_EQ((*radio)[34], SdByte(31618));
  EXPECT_EQ((*radio)[6], SdByte(32032));
  // Third byte of entry 3: 446 + 18 + 2 = 466 in the working data, 32056 + 15 + 2 = 32073 in the
  // Shipping Default.
  EXPECT_EQ((*radio)[446 + 6 * 3 + 2], SdByte(32056 + 5 * 3 + 2));
  EXPECT_EQ((*radio)[444], 0xFF);
  EXPECT_EQ((*radio)[445], 0xFF);
  // The settings outside come from the band's default image; the radio's
  // identity and the restored firmware code stay.
  for (int i : {40, 59, 92, 443}) EXPECT_EQ((*radio)[i], (*env.image)[i]) << i;
  for (int i : {0, 1, 2, 3}) EXPECT_EQ((*radio)[i], 0x20 + i) << i;
  EXPECT_EQ(GetBE(R(), 502, 2), GetBE(R(), Sd(pt, 32020), 2));
  EXPECT_EQ(fgetAdjustChecksum(R()), ComputeAdjustChecksum(R()));
}

// Word 255 tells whether the radio's last download completed; the default
// image holds no radio's marker.
TEST_F(Recovery, WorkingDamagedKeepsTheRadiosDownloadMarker) {
  (*radio)[6] ^= 0xFF;
  SetBE(R(), 510, 2, 0xA55A);
  env.host.ExpectMessageBox(IDYES, "Adjustment Data is defected.");
  EXPECT_TRUE(env.engine->RecoverAdjustData(R(), 1));
  ExpectNoErrors();
  EXPECT_EQ(GetBE(R(), 510, 2), 0xA55Au);
}

// An erased identity word has nothing of the radio's to keep.
TEST_F(Recovery, WorkingDamagedTakesOnlyErasedIdentityWordsFromTheDefault) {
  (*radio)[6] ^= 0xFF;
  (*radio)[0] = (*radio)[1] = 0xFF;
  (*radio)[3] = 0xFF;
  // If the default word were erased too, the comparison after the recovery would hold even when
  // nothing had been copied.
  ASSERT_NE(GetBE(env.image->data(), 0, 2), 0xFFFFu);
  env.host.ExpectMessageBox(IDYES, "Adjustment Data is defected.");
  EXPECT_TRUE(env.engine->RecoverAdjustData(R(), 1));
  ExpectNoErrors();
  EXPECT_EQ(GetBE(R(), 0, 2), GetBE(env.image->data(), 0, 2));
  // The choice is made by words, not bytes: the second word is 0x22FF, not fully erased, so it
  // stays as it is with its 0xFF.
  EXPECT_EQ((*radio)[2], 0x22);
  EXPECT_EQ((*radio)[3], 0xFF);
}

TEST_F(Recovery, DamagedFlashHeaderAsksForASavedFileFirst) {
  (*radio)[6] ^= 0xFF;
  (*radio)[Flash0(pt)] = 0xFF;
  ASSERT_EQ(env.engine->ClassifyAdjustData(R()), 0x81);
  env.host.ExpectMessageBox(IDYES, "Recover to Shipping Default?");
  env.host.ExpectMessageBox(IDNO, "Hardware Data is defected.");
  // A No to the saved file makes the whole recovery fail, although the first question was answered
  // Yes.
  EXPECT_FALSE(env.engine->RecoverAdjustData(R(), 0x81));
  ExpectNoErrors();

  ImageBytes saved = *env.image;
  // Marks the 128 header bytes of the file, so byte 5 of the repaired header must read 0x45.
  for (int i = 0; i < 128; ++i) saved[Flash0(pt) + i] = static_cast<std::uint8_t>(0x40 + i);
  const std::string path = SaveFile("saved.k31", saved);
  env.host.ExpectMessageBox(IDYES, "Recover to Shipping Default?");
  env.host.ExpectMessageBox(IDYES, "Hardware Data is defected.");
  env.host.ExpectFileDialog(path);
  EXPECT_TRUE(env.engine->RecoverAdjustData(R(), 0x81));
  ExpectNoErrors();
  EXPECT_EQ((*radio)[Flash0(pt) + 5], 0x45);
}

TEST_F(Recovery, CancelledFileDialogStopsTheRecovery) {
  env.host.ExpectMessageBox(IDYES, "Hardware Data is defected.");
  // An empty path stands for a cancelled dialog.
  env.host.ExpectFileDialog("");
  env.host.ExpectMessageBox(IDOK, "Stop adjustment recovery!");
  EXPECT_FALSE(env.engine->RecoverFromDataFile(R()));
  ExpectNoErrors();
}

TEST_F(Recovery, SavedFileOfAnotherBandIsRefused) {
  ImageBytes saved = *env.image;
  fsetFreqBand(saved.data(), 2);
  const std::string path = SaveFile("other.k31", saved);
  // Kept to show that the band is compared before anything is copied: a refused file leaves the
  // whole image unchanged.
  const ImageBytes before = *radio;
  env.host.ExpectMessageBox(IDYES, "Hardware Data is defected.");
  env.host.ExpectFileDialog(path);
  env.host.ExpectMessageBox(IDOK, "Product type mismatched!");
  env.host.ExpectMessageBox(IDOK, "Stop adjustment recovery!");
  EXPECT_FALSE(env.engine->RecoverFromDataFile(R()));
  ExpectNoErrors();
  EXPECT_TRUE(std::memcmp(before.data(), R(), kImageSize) == 0);
}

TEST_F(Recovery, BothCopiesDamagedOnlyTells) {
  // With both copies bad there is no source to rebuild from, so one message is shown and the call
  // returns false. The image here is healthy; the code passed in alone picks this path.
  env.host.ExpectMessageBox(IDOK, "Adjustment data has benn defected.");
  EXPECT_FALSE(env.engine->RecoverAdjustData(R(), 3));
  ExpectNoErrors();
}

TEST_F(Recovery, ShippingDefaultDamagedDeclinedOrCancelled) {
  env.host.ExpectMessageBox(IDNO, "Shipping Default is defected.");
  EXPECT_FALSE(env.engine->RecoverAdjustData(R(), 2));
  env.host.ExpectMessageBox(IDYES, "Shipping Default is defected.");
  env.host.ExpectFileDialog("");
  env.host.ExpectMessageBox(IDOK, "Stop adjustment recovery!");
  EXPECT_FALSE(env.engine->RecoverAdjustData(R(), 2));
  ExpectNoErrors();
}

TEST_F(Recovery, ShippingDefaultFromAHealthySavedFileReplacesTheImage) {
  ImageBytes saved = *radio;
  // A mark that only the file has. Finding it in the radio afterwards shows that the file's image
  // took the place of the radio's.
  saved[100] = 0x77;
  const std::string path = SaveFile("healthy.k31", saved);
  SetBE(R(), Sd(pt, 32020), 2, 0x0500);
  env.host.ExpectMessageBox(IDYES, "Shipping Default is defected.");
  env.host.ExpectFileDialog(path);
  // Once the image is replaced, the working data is valid and the usual question follows.
  // Declining it still gives true, unlike a declined recovery with code 0, because the image has
  // been repaired already.
  env.host.ExpectMessageBox(IDNO, "Adjustment Data is NOT defected.");
  EXPECT_TRUE(env.engine->RecoverAdjustData(R(), 2));
  ExpectNoErrors();
  EXPECT_EQ((*radio)[100], 0x77);
}

// A null message means that no box may appear between the choice of the file and the result.
struct LotCase {
  const char* name;
  int below;  // how far byte 507 lies below its copy
  const char* message;
  int answer;
  bool result;
};

class LotNumber : public Recovery, public ::testing::WithParamInterface<LotCase> {};

TEST_P(LotNumber, ShippingDefaultFromADamagedSavedFile) {
  const LotCase& c = GetParam();
  ImageBytes saved = *radio;
  saved[6] ^= 0xFF;  // the file's working copy is not valid either
  saved[Sd(pt, 32025)] = 100;
  // For a case 15 below, byte 507 becomes 85 against the copy's 100. Byte 506 equals its copy, so
  // the gap comes from this byte alone.
  saved[507] = static_cast<std::uint8_t>(100 - c.below);
  saved[Sd(pt, 32024)] = saved[506];
  // Gives entry 2 the values 0x90 to 0x94. Its third byte, 0x92 at 460, must arrive at 32068,
  // which shows the change from six-byte to five-byte spacing.
  for (int i = 0; i < 5; ++i) saved[446 + 6 * 2 + i] = static_cast<std::uint8_t>(0x90 + i);
  const std::string path = SaveFile("lot.k31", saved);
  SetBE(R(), Sd(pt, 32020), 2, 0x0500);
  env.host.ExpectMessageBox(IDYES, "Shipping Default is defected.");
  env.host.ExpectFileDialog(path);
  if (c.message) env.host.ExpectMessageBox(c.answer, c.message);
  EXPECT_EQ(env.engine->RecoverAdjustData(R(), 2), c.result);
  ExpectNoErrors();
  // A declined lot number ends the recovery, so there is no rebuilt Shipping Default to compare.
  if (!c.result) return;
  // Working values and tuning entries went into the Shipping Default.
  EXPECT_EQ(SdByte(32032), (*radio)[6]);
  EXPECT_EQ(SdByte(32056 + 5 * 2 + 2), (*radio)[446 + 6 * 2 + 2]);
  EXPECT_EQ(GetBE(R(), Sd(pt, 32020), 2), GetBE(R(), 502, 2));
  EXPECT_EQ(fgetDefaultChecksum(R()), ComputeShippingDefaultChecksum(R()));
}

// A gap of 0 passes silently, 5 only brings a notice and goes on, and 15 leaves the decision to
// the user, so that case runs once with each answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, LotNumber,
    ::testing::Values(LotCase{"Equal", 0, nullptr, 0, true},
                      LotCase{"FiveBelowGoesOn", 5, "Lot Number NG!", IDOK, true},
                      LotCase{"FifteenBelowAsked", 15, "Do you continue", IDYES, true},
                      LotCase{"FifteenBelowDeclined", 15, "Do you continue", IDNO, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(ReferenceFrequencies, ByKindAndBand) {
  AlignEnv env(3, 3);
  auto img = std::make_unique<ImageBytes>();
  // Product type 3 uses the raised Shipping Default addresses, type 0 in the second call the plain
  // ones. The two calls can share one image because the words checked after each lie at different
  // addresses.
  env.engine->SetReferenceFrequencies(3, 3, img->data());
  EXPECT_EQ(GetBE(img->data(), 446, 2), 4800u);
  EXPECT_EQ(GetBE(img->data(), 32056 + 2304 + 40, 2), 4800u);
  EXPECT_EQ(GetBE(img->data(), 32, 2), 4801u);
  EXPECT_EQ(GetBE(img->data(), 31616 + 2304, 2), 4801u);
  env.engine->SetReferenceFrequencies(0, 2, img->data());
  EXPECT_EQ(GetBE(img->data(), 446 + 6, 2), 4149u);
  EXPECT_EQ(GetBE(img->data(), 31616, 2), 4151u);
}
}  // namespace
