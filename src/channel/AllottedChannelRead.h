#pragma once
// Reads the records of newly allotted channels from the radio over the
// programming cable, on the user-interface thread behind a busy notice.
class ChannelTable;
class Window;

enum class AllottedRead {
  NoRadio,      // no answer, no EEPROM word, or another product type or band
  Read,         // every block came
  Interrupted,  // the sixth failed block read ended the reading
};

// Channels oldUsed to newUsed - 1 are decoded from the radio into table's
// records; those whose blocks did not all come keep what they held. When
// not all could be read, a message says why once the notice has gone.
AllottedRead ReadAllottedChannels(ChannelTable& table, int oldUsed, int newUsed, Window* parent);
