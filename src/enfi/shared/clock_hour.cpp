// The hour of an English clock time, read from a number word or digits.
#include "enfi/shared/clock_hour.h"

#include <iterator>

#include "sentence/slots.h"

namespace quorva {

long Clock_Hour_Of(TextView word) {
    // No hour word is longer than six letters, and no digits longer than two:
    // most words of a sentence are turned away by their length alone.
    if (word.empty() || word.size() > 6) return 0;
    if (!Is_Digit(word[0])) {
        static constexpr TextView kHourWords[] = {U"one",  U"two", U"three",  U"four",
                                                  U"five", U"six", U"seven",  U"eight",
                                                  U"nine", U"ten", U"eleven", U"twelve"};
        for (size_t k = 0; k < std::size(kHourWords); ++k)
            if (Lower_Is(word, kHourWords[k])) return static_cast<long>(k + 1);
        return 0;
    }
    if (word.size() > 2) return 0;
    long hour = 0;
    for (Char c : word) {
        if (!Is_Digit(c)) return 0;
        hour = hour * 10 + static_cast<long>(c - U'0');
    }
    return hour >= 1 && hour <= 24 ? hour : 0;
}

bool Is_O_Clock(TextView word) {
    return Lower_Is(word, U"o'clock") || Lower_Is(word, U"o\u2019clock");
}

}  // namespace quorva
