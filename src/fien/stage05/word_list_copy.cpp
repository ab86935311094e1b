#include "fien/stage05/word_list_copy.h"

#include <cstdint>

#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The first letters of a list's words: bit (c % 64) for every character that
// follows a blank in the list. A word that begins with no such character (and
// with no blank) stands between no two blanks of the list, so most words are
// turned away before the list's index is asked. The bits are made again when
// the list's stamp or length is no longer what they were made at: a list
// keeps its stamp only through appends, which the length tells.
class First_Letters {
  public:
    bool May_Hold(const ListText& list, TextView word) {
        if (word.empty() || word[0] == U' ') return true;
        if (list.Stamp() != stamp_ || list.size() != length_) Make(list);
        return (bits_ >> (word[0] % 64)) & 1;
    }

  private:
    void Make(const ListText& list) {
        stamp_ = list.Stamp();
        length_ = list.size();
        bits_ = 0;
        for (size_t i = 0; i + 1 < list.size(); ++i)
            if (list[i] == U' ') bits_ |= std::uint64_t{1} << (list[i + 1] % 64);
    }

    std::uint64_t stamp_ = 0;
    size_t length_ = Text::npos;
    std::uint64_t bits_ = 0;
};

bool In_Kept_List_Filtered(TextView word, const ListText& list, First_Letters& letters) {
    return letters.May_Hold(list, word) && InList(word, list);
}

}  // namespace

bool In_Title_Words(TextView word) {
    static First_Letters letters;
    return In_Kept_List_Filtered(word, TitleWords, letters);
}

bool In_Number_Words(TextView word) {
    static First_Letters letters;
    return In_Kept_List_Filtered(word, NumberWords, letters);
}

bool In_Date_Words(TextView word) {
    static First_Letters letters;
    return In_Kept_List_Filtered(word, DateWords, letters);
}

}  // namespace quorva
