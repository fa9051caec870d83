// Writes the alignment reference files (".w31") into the folder given.
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "align/CAlignEngine.h"
#include "align/ReferenceChannels.h"
#include "model/RadioImage.h"

// Tries 2 × 6 × 2 = 24 combinations and stops at the first failure, leaving earlier files in
// place. Exits with 2 for a wrong argument count, 1 for a failed write.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s folder\n", argv[0]);
    return 2;
  }
  std::set<std::string> written;
  auto image = std::make_unique<ImageBytes>();
  for (int productType : {0, 2})
    for (int band = 0; band < 6; ++band)
      for (int variant = 0; variant < 2; ++variant) {
        const std::string name = CAlignEngine::ReferenceFileName(productType, band, variant);
        // Combinations may share a file name; the first one supplies the contents.
        if (!written.insert(name).second) continue;
        BuildReferenceImage(productType, band, variant, image->data());
        const std::string path = std::string(argv[1]) + "/" + name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(image->data(), 1, image->size(), f) != image->size()) {
          std::fprintf(stderr, "%s: cannot write\n", path.c_str());
          if (f) std::fclose(f);
          return 1;
        }
        // Buffered bytes may reach the disk only here, so a full disk can still fail the close.
        if (std::fclose(f) != 0) return 1;
      }
  return 0;
}
