/*
 * Shows message boxes whose text comes from the string table by id, with one or two texts inserted
 * on request. MessageById passes the id in both trailing arguments, the inserting variants pass 0
 * in the first.
 */
#include "model/Codecs.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"

int MessageById(unsigned id, unsigned buttons, unsigned icon) {
  return ShowMessageBox(LoadStr(id), buttons | icon, id, id);
}

int MessageById1(unsigned id, unsigned buttons, unsigned icon, const std::string& text1) {
  return ShowMessageBox(FormatInserts(LoadStr(id), text1), buttons | icon, 0, id);
}

int MessageById2(unsigned id, unsigned buttons, unsigned icon, const std::string& text1,
                 const std::string& text2) {
  return ShowMessageBox(FormatInserts(LoadStr(id), text1, text2), buttons | icon, 0, id);
}
