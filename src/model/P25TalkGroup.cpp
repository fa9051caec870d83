/*
 * Copies one talk-group entry field by field through the P25 accessors, with entry and table
 * choosing its place in the image.
 */
#include "model/P25TalkGroup.h"

#include "model/P25Accessors.h"

void P25TalkGroup::LoadFromImage(const std::uint8_t* img, int entry, int table) {
  id = static_cast<std::int32_t>(fgetTalkGroupId(img, entry, table));
  tag = fgetTalkGroupTag(img, entry, table);
  pagingGroup = static_cast<int>(fgetTalkGroupPaging(img, entry, table));
  global = static_cast<int>(fgetTalkGroupGlobal(img, entry, table));
}

void P25TalkGroup::StoreToImage(std::uint8_t* img, int entry, int table) const {
  // Only the low 24 bits of id are kept, and the tag is cut to ten characters.
  fsetTalkGroupId(img, entry, table, static_cast<unsigned>(id));
  fsetTalkGroupTag(img, entry, table, tag);
  fsetTalkGroupPaging(img, entry, table, static_cast<unsigned>(pagingGroup));
  fsetTalkGroupGlobal(img, entry, table, static_cast<unsigned>(global));
}
