#pragma once
#include <cstdint>
#include <span>

#include "model/DataFile.h"

// The built-in factory image of each radio kind and band: the defaults of
// every model class stored over an erased image, built once at run time.
class FactoryImage {
 public:
  // Copies the image of kind (0 mobile, 1 handheld) and band 0-5.
  static void Copy(int kind, int band, std::uint8_t* image);
  // The band values the image was built with.
  static DataFileTrailer Trailer(int kind, int band);
  // Builds every image now (each is otherwise built when first asked for,
  // on the thread that owns the model then: building switches the shared
  // layout selector for a moment).
  static void Prepare();

  // One model class of the image: stores its defaults; tells whether an
  // image decodes to them (load, store into a copy, compare).
  struct Model {
    const char* name;
    void (*storeDefaults)(std::uint8_t* image);
    void (*redecode)(std::uint8_t* image);
    bool (*decodesUnchanged)(const std::uint8_t* image);
  };
  static std::span<const Model> Models();
};
