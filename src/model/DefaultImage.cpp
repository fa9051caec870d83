/*
 * Finds the default data file for a radio kind and band, or builds the image from built-in data
 * when no file is wanted.
 */
#include "model/DefaultImage.h"

#include "model/Codecs.h"
#include "model/DataFolders.h"
#include "model/FactoryImage.h"
#include "model/ModelGlobals.h"
#include "model/ShellGlobals.h"

namespace {
const char* const kDefaultNames[2][kBandCount] = {
    {"defaultv.k31", "defaultua.k31", "defaultuh.k31", "defaultud.k31", "defaultla.k31",
     "defaultlb.k31"},
    {"defaultv.k31h", "defaultua.k31h", "defaultuh.k31h", "defaultud.k31h", "defaultla.k31h",
     "defaultlb.k31h"},
};
}  // namespace

const char* DefaultFileName(int kind, int band) {
  if (kind < 0 || kind > 1 || band < 0 || band >= kBandCount) return "";
  return kDefaultNames[kind][band];
}

bool SelectDefaultFile(int kind, int band) {
  const char* name = DefaultFileName(kind, band);
  // An invalid kind or band gives an empty name, and the path stays empty so that it does not
  // become the bare folder.
  std::string path = *name ? DataFolders::FindFile(name) : std::string();
  if (CheckFileReadable(path) != 0) {
    // ImageFromRadio and CurrentFilePath keep their values on failure.
    UseDefaultFile = 0;
    return false;
  }
  UseDefaultFile = 1;
  ImageFromRadio = 0;
  CurrentFilePath = path;
  return true;
}

void BuildDefaultImage(int bandArg, int productType, std::uint8_t* image) {
  // The high four bits are dropped: 0x13 selects band 3.
  int band = bandArg & 0x0F;
  if (band >= kBandCount)
    FactoryImage::Copy(kKindMobile, 0, image);
  else
    FactoryImage::Copy(productType != 0 ? kKindHandheld : kKindMobile, band, image);
}
