#pragma once
#include "platform/Messages.h"

// The upload of TransferOperation 0: reads the radio into a working image
// and, after the user's agreement, makes it the current image.
void UploadWorker(WindowHandle w);

// Sets up the band tables for image's band when it differs from the
// current image's (the working image becomes current).
void SetupBandOf(const unsigned char* image);
