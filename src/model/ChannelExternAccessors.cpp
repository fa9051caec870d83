#include "model/ChannelExternAccessors.h"

#include "model/DtmfAccessors.h"

unsigned ChannelAniType(const std::uint8_t* img) { return img ? fgetAniType(img) : 0; }
