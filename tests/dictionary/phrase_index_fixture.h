// The Finnish index of the phrase look-up tests: headwords that start
// phrases of one, two and four words, a word whose key no headword goes on
// from ("pöytä"), and single words beside them.
#pragma once

#include <string_view>

namespace quorva {

inline constexpr std::string_view kPhraseFinnishIndex =
    "ja;1:1\r\nja niin;1:1\r\nkissa;1:1\r\nkissat;1:7\r\nkoira;8:1\r\nkoira on;8:1\r\n"
    "on;1:1\r\np\xF6yt\xE4;D:1\r\n"
    "talkoot;1:1\r\ntalo;1:1\r\ntalo ja piha;D:1\r\ntalo katto;1:1\r\ntalon;8:6\r\n"
    "talvi talkoot ja piha;D:1\r\n";

}  // namespace quorva
