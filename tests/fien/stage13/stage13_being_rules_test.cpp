// "being" phrases put into English order: the table runs over the run of
// preposition phrase, "being" and the described words, by the separator
// after the current word and by its class.
#include "stage13_fixture.h"

namespace quorva {
namespace {

struct Being_Case {
    const char* name;
    TextView source;  // the current word at slot 3; its separator at slot 4
    TextView target;
    TextView codes;
    long word_class;
    TextView pending;
    long handled_out;  // the flag starts at 7: untouched means 7
    TextView target_out;
    TextView codes_out;
    bool untagged = false;  // the first slot carries no preposition tag
};

TEST_F(Stage13Test, BeingRulesByRunSeparatorAndClass) {
    const Being_Case cases[] = {
        {"the described word ends its clause", U"olevan| |kirja|.", U"on the table| |being| |book", U"0188",
         1, U"", 1, U"book on the table| || |", U"888888"},
        {"the described word goes on with a blank", U"olevan| |kirja| |on|.", U"on the table| |being| |book",
         U"0188", 1, U"", 7, U"on the table| |being| |book", U"0188"},
        {"a noun after the noun goes on with a blank", U"puinen| |laatikko| |on|.",
         U"on the table| |being| |wood| |box", U"018801", 1, U"", 1, U"on the table| |being| |wood box",
         U"018801"},
        {"a noun after the noun ends its clause", U"puinen| |laatikko|.",
         U"on the table| |being| |wood| |box", U"018801", 1, U"", 1, U"wood box on the table| || |",
         U"888888"},
        {"an adjective and its noun end the clause", U"punainen| |laatikko|,",
         U"on the table| |being| |red| |box", U"018805", 1, U"", 1, U"red box on the table| || |", U"888888"},
        {"an adjective and its noun go on with a blank", U"punainen| |laatikko| |on|.",
         U"on the table| |being| |red| |box", U"018805", 1, U"", 1, U"on the table| |being| |red box",
         U"018801"},
        {"a verb after the run leaves the current word to the caller", U"kirja| |putosi|.",
         U"on the table| |being| |book| |fell", U"018801", 3, U"", 7, U"book on the table| || || |fell",
         U"888888"},
        {"a pending word keeps the noun phrase apart", U"puinen| |laatikko| |on|.",
         U"on the table| |being| |wood| |box", U"018801", 1, U"to", 7, U"on the table| |being| |wood| |box",
         U"018801"},
        {"without the preposition tag nothing moves", U"olevan| |kirja|.", U"on the table| |being| |book",
         U"0188", 1, U"", 7, U"on the table| |being| |book", U"0188", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(c.source, 3, c.target, c.codes, c.untagged ? U"" : U"pr");
        WordClass = c.word_class;
        PendingWord = Text(c.pending);
        long handled = 7;
        Apply_Being_Rules(handled);
        EXPECT_EQ(handled, c.handled_out);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(c.target_out));
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(c.codes_out));
        // A completed word has its own code on its slot; one left to the
        // caller has the codes of the words before it.
        EXPECT_EQ(Len(ClassCodes), handled == 1 ? TargetIndex + 1 : Len(c.codes));
    }
}

}  // namespace
}  // namespace quorva
