// English numbers, clock times, ordinals and ages written into Finnish.
#include "english_words_fixture.h"

namespace quorva {
namespace {

class EnglishNumberTest : public EnglishWordTest {};

TEST_F(EnglishNumberTest, NumbersAndAges) {
    Run_Table(Translate_English_Number,
              {
                  {U"in| |1990-91", 3, U"", U"[1990-91] c2 s3 found"},
                  {U"a| |2-3", 3, U"", U"[2-3] c2 s3 found"},
                  {U"a| |3-year-old", 3, U"", U"[3-vuotias] c1 s3 found"},
                  {U"the| |10-year-olds", 3, U"", U"[10-vuotias] c1 s3 found plural"},
                  // An ordinal ending needs a digit before it.
                  {U"a| |5-month", 3, U"", U"[] c0 s3 w=5-month"},
              });
}

// A clock time is "kello" and the hour on the 24-hour clock, with its
// separator and the code "01"; the next word is then current.
TEST_F(EnglishNumberTest, ClockTimes) {
    Run_Table(Translate_English_Number,
              {
                  {U"5pm| |today", 1, U"", U"[kello 17| ] c0 s3 w=today codes=01"},
                  {U"5am| |today", 1, U"", U"[kello 5| ] c0 s3 w=today codes=01"},
                  {U"12pm| |today", 1, U"", U"[kello 12| ] c0 s3 w=today codes=01"},
                  {U"12am| |today", 1, U"", U"[kello 0| ] c0 s3 w=today codes=01"},
                  {U"10.30am| |today", 1, U"", U"[kello 10.30| ] c0 s3 w=today codes=01"},
                  {U"10.30pm| |today", 1, U"", U"[kello 22.30| ] c0 s3 w=today codes=01"},
                  {U"9-5pm", 1, U"", U"[kello 9-17|] c0 s3 w= codes=01"},
                  {U"1-3pm", 1, U"", U"[kello 13-15|] c0 s3 w= codes=01"},
                  // "am"/"pm" as the next word: the separator between them is kept.
                  {U"7-ish|  |pm|, |then", 1, U"", U"[kello 19|  ] c0 s5 w=then codes=01"},
                  // "at" before a clock time is emptied and its code marked.
                  {U"at| |5pm| |today", 3, U"90", U"[kello 17| ] c0 s5 w=today T1= codes=9901"},
                  // Only in a word of its own: not at the start of a sentence.
                  {U"5pm", 1, U"", U"[kello 17|] c0 s3 w= codes=01"},
              });
}

TEST_F(EnglishNumberTest, Ordinals) {
    Run_Table(Translate_English_Number,
              {
                  {U"21st| |May", 1, U"", U"[21. päivä| ] c0 s3 w=may codes=01"},
                  {U"21st| |of| |May", 1, U"", U"[21. päivä| |of| ] c0 s5 w=may codes=0191"},
              });
}

}  // namespace
}  // namespace quorva
