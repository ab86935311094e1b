// The Finnish adessive of a season or a part of the day ("keväällä",
// "aamulla") is "in the spring", "in the morning": the adessive's "on" is
// said of a day or a date ("on the morning of 5 May"), never of a season.
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"

namespace quorva {

using namespace std::string_view_literals;

void In_A_Time_Of_Day_Or_Year(Text& s) {
    static constexpr TextView kTimes[] = {U"spring",  U"summer",    U"autumn", U"winter",
                                          U"morning", U"afternoon", U"evening"};
    // The time is a word of its own after "on the".
    const Word_Filter& held = Words_Of_Sentence(s);
    if (!held.May_Hold_Any({kTimes[0], kTimes[1], kTimes[2], kTimes[3], kTimes[4], kTimes[5], kTimes[6]}) ||
        Find_Text(s, U"on the "sv) == Text::npos)
        return;
    for (TextView time : kTimes) {
        const Text find = U"on the " + Text(time);
        for (size_t at = Find_Text(s, find); at != Text::npos; at = Find_Text(s, find, at + 1)) {
            const size_t end = at + find.size();
            // Words of their own, and no date after ("on the morning of").
            if ((at > 0 && s[at - 1] != U' ') || (end < s.size() && Is_Letter(s[end]))) continue;
            if (TextView(s).substr(end, 3) == U" of"sv) continue;
            s.replace(at, 2, U"in");
        }
    }
}

}  // namespace quorva
