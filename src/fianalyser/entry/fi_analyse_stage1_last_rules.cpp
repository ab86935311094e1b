// Stage 1, last run of ending rules: participles, passive and past forms,
// the conditional with the question clitic, imperatives, and genitive, plural
// and local cases; with four whole-word exceptions in their places.
#include "dictionary/lookup.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stage1_rules.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The verb waits after the subject; the slot gets the auxiliary.
bool Held_Verb(TextView auxiliary, long word_class) {
    DeferredVerb = T(0);
    T(0) = Text(auxiliary);
    WordClass = word_class;
    return true;
}

// The English adverb of a one-word adjective: energetic -> energetically,
// fatal -> fatally, easy -> easily, gentle -> gently. A phrase stays as it is.
bool Adverb_Hit() {
    Text& slot = T(0);
    if (slot.empty() || Holds_Char(slot, U' ')) return true;
    if (Ends_With(slot, U"ic"))
        slot += U"ally";
    else if (Ends_With(slot, U"le"))
        slot.back() = U'y';
    else if (Ends_With(slot, U"y") && Len(slot) > 2)
        slot.replace(slot.size() - 1, 1, U"ily");
    else if (!Ends_With(slot, U"ly"))
        slot += U"ly";
    WordClass = 9;
    return true;
}

constexpr EndingGate kFirstEndings{
    {U" ta tä ", U" ettu etty ", U" si ", U" misien ", U" teesta teestä ", U" kin ", U" tuun tyyn ", U" sti ",
     U" mmilla mmillä ", U" ksiaan ksiään ", U" llisen ", U" oista öistä ", U" televathan televäthän ",
     U" a-talkissa ", U" dettavaa dettävää tettevaa tettevää tettavaa tettävää duttavaa dyttävää ",
     U" dettava dettävä tettava tettävä duttava dyttävä ", U" vat vät ", U" jääkö "},
    {{6, U" tettua tettyä "}}};

bool First_Rules() {
    if (!Gate_Open(kFirstEndings)) return false;
    if (Tail_In(2, U" ta tä ") && Probe(2, U"i")) return true;
    if (Tail_In(4, U" ettu etty ") && Probe(4, U"aa") && Accept_Class(3)) return Tense_Hit(3);
    if (Tail_In(2, U" si ") && Probe(2, U"ta") && Accept_Class(3)) return Tense_Hit(1);
    if (Tail_In(6, U" misien ") && Probe(4, U"nen")) {
        Set_Genitive();
        return true;
    }
    if (Tail_In(6, U" teesta teestä ") && Probe(6, U"e")) return Pending_Hit(U"from");
    if (Tail_In(3, U" kin ") && Probe(2, U"ki")) {
        Set_Genitive();
        return true;
    }
    if (Tail_In(4, U" tuun tyyn ") && Probe(4, U"da") && Accept_Class(3)) {
        Tense = 3;
        return Pending_Hit(U"to");
    }
    if (Tail_In(3, U" sti ")) {
        if (Probe(1, U"aa") && Accept_Class(3)) return Tense_Hit(1);
        if (Probe(3) && Accept_Class(5)) return true;
        // The adverb of an adjective whose stem differs from its base: -kas
        // and -ton with their strong grade (tarmokkaasti: tarmokas,
        // vaivattomasti: vaivaton), -ras on -rta- (hartaasti: harras).
        if (Tail_In(7, U" kkaasti kkäästi ") && Probe(6, Tail_In(7, U" kkaasti ") ? U"as" : U"äs") &&
            Accept_Class(5))
            return Adverb_Hit();
        if (Tail_In(8, U" ttomasti ttömästi ") && Probe(8, Tail_In(8, U" ttomasti ") ? U"ton" : U"tön") &&
            Accept_Class(5))
            return Adverb_Hit();
        if (Tail_In(7, U" rtaasti ") && Probe(7, U"rras") && Accept_Class(5)) return Adverb_Hit();
        // The adverb of a participle, whose stem has the weak grade: -ttu
        // on -tu- (taatusti: taattu), -tu after l or a vowel on -lu-, -du-
        // (suunnitellusti: suunniteltu, kontrolloidusti: kontrolloitu),
        // -nut on -nee- (innostuneesti: innostunut).
        const bool front = LookupWord.find_first_of(U"äöy") != Text::npos;
        const RuleText tu = front ? U"ty" : U"tu";
        // The word keeps the adjective's class, which the English stages
        // read with the source's -sti as an adverb before a verb or an
        // adjective.
        if ((Tail_In(5, U" tusti tysti ") && Probe(4, tu) && Accept_Class(5)) ||
            (Tail_In(5, U" dusti dysti lusti lysti ") && Probe(5, tu) && Accept_Class(5)) ||
            (Tail_In(6, U" neesti ") && Probe(5, front ? U"yt" : U"ut") && Accept_Class(5))) {
            Adverb_Hit();
            WordClass = 5;
            return true;
        }
    }
    if (Tail_Inside(6, U" tettua tettyä ") && Probes({{5, U"aa"}, {5, U"taa"}})) {
        Past_Form(2);
        Prefix_T(U"be ");
        return true;
    }
    if (Tail_In(6, U" mmilla mmillä ") && Probe(5, U"pi")) return Pending_Hit(U"with");
    if (Tail_In(6, U" ksiaan ksiään ") && Probe(6, U"s")) {
        PendingWord = PossessivePronoun;
        return Plural_Hit();
    }
    if (Tail_In(6, U" llisen ") && Probe(1, U"sti")) {
        Set_Genitive();
        return true;
    }
    if (CodesEnd(U"01") && Tail_In(5, U" oista öistä ") && Probe(4)) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(10, U" televathan televäthän ") && Probe(10, U"ella")) return true;

    if (LookupWord == U"a-talkissa"sv) {
        Emit(U"in A-Talk");
        WordClass = 8;
        return true;
    }

    if (Tail_In(8, U" dettavaa dettävää tettevaa tettevää tettavaa tettävää duttavaa dyttävää ") &&
        Probe(7, U"taa") && Accept_Class(3)) {
        Ing_Form();
        IngForm = 0;
        WordClass = 5;
        return true;
    }
    if (CodesEnd(U"01") && Tail_In(7, U" dettava dettävä tettava tettävä duttava dyttävä ") &&
        !Has_Code(U"95") && Probes({{6, U"taa"}, {6, U"aa"}}) && Accept_Class(3)) {
        Prefix_T(U"must ");
        WordClass = 8;
        return true;
    }
    if (CodesEnd(U"01") && !PrevPendingWord.empty() && Tail_In(3, U" vat vät ") && Probe(1) &&
        Accept_Class(5))
        return true;

    if (LookupWord == U"jääkö"sv) {
        Emit(U"does");
        WordClass = 8;
        DeferredVerb = U"stay";
        return true;
    }
    return false;
}

constexpr EndingGate kMiddleEndings{{U" eta etä ", U" sta stä ", U" kselle ", U" kkaa kkää ",
                                     U" kasivat käsivät ", U" iita iitä ", U" paan pään ", U" joina jöinä ",
                                     U" jian jiän ", U" oi öi ", U" pat pät ", U" tulvii ", U" oksalla "}};

bool Middle_Rules(const Stage1Word& word) {
    if (!Gate_Open(kMiddleEndings)) return false;
    // A negated passive participle: "is not" replaces the negative verb.
    if (word.NegationSlot > 0 && Tail_In(3, U" eta etä ") && Probe(2, U"a") && Accept_Class(3)) {
        Set_Code_At(word.NegationSlot, U"08");
        TargetWords[word.NegationSlot].clear();
        Tense = 2;
        return Pending_Hit(U"is not");
    }
    // Elatives. A -nen base form found here is taken as it stands, as
    // the same probe is taken in the earlier elative rule.
    if (Tail_In(3, U" sta stä ")) {
        if (CodesEnd(U"05") && Probe(2)) return true;
        if (Probe(3)) return Pending_Hit(U"from");
        if (Probe(3, U"nen")) return true;
        if (Probe(0, U"a") && Accept_Class(3)) return true;
    }
    if (Tail_In(6, U" kselle ") && Probe(6, U"s")) return Pending_Hit(U"to");
    if (Tail_In(4, U" kkaa kkää ") && Probe(3, U"ata") && Accept_Class(3)) return Plural_Hit();
    if (Tail_In(7, U" kasivat käsivät ") && Probe(7, U"ata") && Accept_Class(3)) return Tense_Hit(1);
    if (Tail_In(4, U" iita iitä ") && Probe(3, U"s")) return Plural_Hit();
    if (Tail_In(4, U" paan pään ") && Probe(3, U"i")) return Pending_Hit(U"to");
    if (Tail_In(5, U" joina jöinä ") && Probe(4, U"a")) {
        Plural = 1;
        return Pending_Hit(U"as");
    }
    if (Tail_In(4, U" jian jiän ") && Probe(3, U"a")) {
        Plural = 1;
        Set_Genitive();
        return true;
    }
    if (Tail_In(2, U" oi öi ") && Probe(0, U"da")) {
        if (CodesEnd(U"01") && PrevPlural == 0) Plural = 1;
        return true;
    }
    if (Tail_In(3, U" pat pät ") && Probe(2, U"pa")) return Plural_Hit();

    if (LookupWord == U"tulvii"sv) {
        Emit(U"flood");
        WordClass = 3;
        return Plural_Hit();
    }
    if (LookupWord == U"oksalla"sv) {
        Emit(U"Oksa");
        WordClass = 1;
        return Pending_Hit(U"on");
    }
    return false;
}

constexpr EndingGate kClosingEndings{{U" eeko eekö ",
                                      U" masta mästä ",
                                      U" kaa kää ",
                                      U" neita neitä ",
                                      U" eita eitä ",
                                      U" isiko isikö ",
                                      U" isivatko isivätkö ",
                                      U" oilleen öilleen ",
                                      U" killeen ",
                                      U" lleen ",
                                      U" tiin ",
                                      U" set ",
                                      U" avissa ävissä ",
                                      U" teille ",
                                      U" levat levät ",
                                      U" mia miä ",
                                      U" mat mät mia miä ",
                                      U" laisisia läisisiä ",
                                      U" mpaa mpää ",
                                      U" voi vöi "}};

bool Closing_Rules() {
    if (!Gate_Open(kClosingEndings)) return false;
    // Questions and conditionals that hold their verb back.
    // Only a verb is held ("tuleeko": tulla, not the noun tulta, fire), and
    // "does" is coded as the question's auxiliary, so that the subject after
    // it stays a subject ("does he come", not "does him").
    if (Tail_In(4, U" eeko eekö ") && Probes_Of_Class(3, {{4, U"ta"}, {4, U"la"}}))
        return Held_Verb(U"does", 89);
    if (Tail_In(5, U" masta mästä ")) {
        if (Probes({{5, U"a"}, {5, U"da"}}) && Accept_Class(3)) {
            Tense = 2;
            PendingWord = U"from";
            Suffix_T(U" by");
            return true;
        }
        if (Probe(4, U"inen")) return Pending_Hit(U"from");
    }
    if (Tail_In(3, U" kaa kää ") && Probe(3, U"ata")) return Plural_Hit();
    if (Tail_In(5, U" neita neitä ")) {
        if (Probe(3) && Accept_Noun()) return Plural_Hit();
        if (Probes({{5, U"ta"}, {5, U"a"}})) {
            if (Starts_With(T(0), U"be ")) {
                T(0) = Replace(T(0), U"be ", U"");
            } else if (Starts_With(T(0), U"become ")) {
                T(0) = Replace(T(0), U"become ", U"");
            } else {
                Past_Form(3);
                Tense = 0;
            }
            WordClass = 5;
            return true;
        }
    }
    if (Tail_In(4, U" eita eitä ") && Probes({{3, U""}, {3, U"a"}, {4, U"i"}})) return Plural_Hit();
    if (Tail_In(5, U" isiko isikö ") && Probe(5, U"a")) return Held_Verb(U"would", 3);
    if (Tail_In(8, U" isivatko isivätkö ") && Probes({{8, U"a"}, {8, U"taa"}})) {
        if (!Contains(T(0), U" ")) {
            Past_Form(2);
            Prefix_T(U"be ");
            Tense = 0;
        }
        return Held_Verb(U"would", 8);
    }

    if (Tail_In(7, U" oilleen öilleen ") && Probe(7, U"a")) {
        Plural = 1;
        return Pending_Hit(U"to his");
    }
    if (Tail_In(7, U" killeen ") && Probe(6, U"ki")) return Pending_Hit(U"to his");
    if (Tail_In(5, U" lleen ") && Probe(3, U"a") && Accept_Class(3)) {
        Past_Form(2);
        Prefix_T(U"to have ");
        Tense = 0;
        WordClass = 8;
        return true;
    }
    if (Tail_In(4, U" tiin ") && Probe(4, U"da")) {
        Tense = 2;
        return Pending_Hit(U"was");
    }
    if (Tail_In(3, U" set ") && Probe(3, U"nen")) return Plural_Hit();
    if (Tail_In(6, U" avissa ävissä ") && Probe(5, U"a") && Accept_Class(3)) {
        Past_Form(2);
        Tense = 0;
        Prefix_T(U"can be ");
        WordClass = 9;
        return true;
    }
    if (Tail_In(6, U" teille ") && Probe(6, U"de")) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    if (Tail_In(5, U" levat levät ") && Probe(4, U"la") && Accept_Class(3)) return true;
    if (Tail_In(3, U" mia miä ") && Probes({{3, U"a"}, {3, U""}}) && Accept_Class(3)) return Tense_Hit(3);
    if (Tail_In(3, U" mat mät mia miä ") && Probes({{1, U""}, {2, U"a"}}) && Accept(WordClass != 3))
        return Plural_Hit();
    if (Tail_In(8, U" laisisia läisisiä ") && Probe(8)) {
        Prefix_T(U"people of ");
        return true;
    }
    if (Tail_In(4, U" mpaa mpää ") && Probe(3, U"mata") && Accept_Class(3)) return Plural_Hit();
    if (Tail_In(3, U" voi vöi ") && Probe(2, U"ata") && Accept_Class(3)) return Tense_Hit(1);
    // An imperative ("please ...").
    if (Tail_In(3, U" kaa kää ")) {
        if (Probe(1)) return Plural_Hit();
        if (Probe(3, U"a")) {
            if (WordClass == 3) {
                Prefix_T(U"please ");
                WordClass = 8;
            }
            return true;
        }
    }
    return false;
}

}  // namespace

bool Stage1_Last_Rules(Stage1Word& word) {
    if (First_Rules() || Middle_Rules(word)) return true;
    LookupWord = word.SavedWord;
    return Closing_Rules();
}

}  // namespace quorva
