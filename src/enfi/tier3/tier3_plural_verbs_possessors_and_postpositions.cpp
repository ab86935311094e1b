// Third-tier rules for a plural verb at the head of a clause, proper names,
// genitives of English possessors in 's and of "X of Y Z" chains, the
// perfect after "olen"/"olet"/"meillä on", a negated going-to phrase, a
// -ttaa verb after "of", and postposition phrases ("with" as "kanssa", the
// genitive before a postposition, "of" after one).
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier3/tier3_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// Where the first preposition, "of", postposition and pronoun codes stood
// before the plural-verb rule: later rules of this block read them as taken
// then.
struct ClausePositions {
    long p90 = 0;
    long p91 = 0;
    long p61 = 0;
    long p29 = 0;
};

bool Plural_Verbs_And_Possessors(const ClausePositions& at) {
    // A plural verb before any pronoun, preposition, "of" or postposition is
    // conjugated once more and marked plural.
    if (WordClass == 3 && Plural > 0 && at.p90 + at.p91 + at.p61 + at.p29 == 0) {
        Conjugate_Finnish_Verb();
        Append_If_Uncoded(U"03");
        Set_Tag(0, U"pl");
    }

    if (WordClass == 2 && Capital_Proof(SourceWord)) Upper_Char(T(0), 1);

    // X of Y Z before punctuation: one slot at Y with Y, the genitive of Z
    // and X; the slots of X and "of" are emptied.
    if (CodesEnd(U"019101") && WordClass < 3 && S(1) != U" ") {
        if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
        Decline_Slot(0, Plural + 1);
        T(-2) = T(-2) + U" " + T(0) + U" " + T(-6);
        Set_Code(-6, U"888888");
        T(-6).clear();
        T(-4).clear();
        TargetIndex -= 2;
        return true;
    }

    if (CodesEnd(U"0305") && WordClass == 5) {
        Get_Finnish_Endings(1, T(-2));
        T(-2) = Form_Or_Word(T(-2), 2) + U" " + T(0);
        Fold();
    }

    // An English possessor in 's at the head of the clause: its genitive,
    // coded at once.
    if (Last_Code() == U"01" && WordClass < 3 && at.p61 == 0 && at.p90 == 0 && at.p91 == 0 &&
        Ends_With(SourceWord, U"'s")) {
        if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
        if (T(-1) != U" ") Set_Code(-2, U"88");
        Decline_Slot(0, Plural + 1);
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        if (S(1) == U" ") return true;
    }
    return false;
}

bool Perfects_Going_To_And_Of_Forms() {
    if (WordClass == 3 && TargetIndex > 2) {
        if (T(-2) == U"olen") Tense = 2;
        if (T(-2) == U"olet") Tense = 2;
        if (T(-2) == U"meillä on") {
            Tense = 2;
            T(-2) = U"olemme";
        }
    }

    // A negated going-to phrase translated word by word keeps only the
    // negative verb.
    if (WordClass == 3 && TargetIndex > 4 && T(-2) == U"menossa") {
        for (const char32_t* negative : {U"en", U"et", U"emme"}) {
            if (Starts_With(T(-4), Text(negative) + U" ")) {
                T(-4) = negative;
                T(-2).clear();
                break;
            }
        }
    }

    if (Last_Code() == U"03" && T(0) == U"että") T(0) = U"sitä";

    // Noun + "of" + a -ttaa verb in -ing: the elative of its -minen nominal.
    if (CodesEnd(U"0191") && WordClass == 3 && IngForm > 0 && Ends_In(T(0), 4, U" ttaa ttää ")) {
        const Text last = Right(T(0), 1);
        T(0) = Left(T(0), Len(T(0)) - 1) + U"misest" + last;
        WordClass = 61;
        Set_Code(-2, U"88");
        T(-2).clear();
    }

    if (CodesEnd(U"9001") && T(0) == U"näkeminen") {
        T(0) = U"katsomassa";
        WordClass = 8;
    }

    if (Last_Code() == U"98" && WordClass < 3 && S(2) == U"of") Set_Code(-2, U"88");

    if (WordClass == 2 || Ends_With(S(0), U"'s")) Plural = 0;
    return false;
}

bool Postposition_Phrases() {
    // "in" before a possessor in 's gives way to it; the noun before "in"
    // becomes a postposition.
    if (CodesEnd(U"0190") && WordClass < 3 && Ends_With(SourceWord, U"'s") && T(-2) == U"in") {
        T(-2) = T(0);
        Fold();
        Set_Code(-2, U"61");
        Plural = 0;
    }

    if (Last_Code() == U"90" && Capital_Proof(SourceWord) && T(-2) == U"with") Set_Code(-2, U"61");
    if (Last_Code() == U"61" && T(-2) == U"with") T(-2) = U"kanssa";

    // An adjective or number word after a postposition takes the genitive.
    if (Last_Code() == U"61" && WordClass == 5) {
        Get_Finnish_Endings(1, T(0));
        if (!InList(T(0), U" vain eri joskus seitsemän kahdeksan yhdeksän ")) {
            T(0) = Form_Or_Word(T(0), Plural + 1);
            WordClass = 1;
        }
        Set_Tag(0, U"g1");
        if (S(1) == U" ") {
            Append_Code(U"01");
            return true;
        }
    }

    // The last word of the sentence after a postposition: its genitive goes
    // in front of the postposition.
    if (Last_Code() == U"61" && WordClass < 3 && SourceIndex + 1 >= SourceCount) {
        Get_Finnish_Endings(1, T(0));
        T(-2) = Form_Or_Word(T(0), Plural + 1) + U" " + T(-2);
        Fold();
        WordClass = 8;
    }

    if (Last_Code() == U"61" && WordClass < 3) {
        Get_Finnish_Endings(1, T(0));
        if (Tag(0) != U"g1") T(0) = Form_Or_Word(T(0), Plural + 1);
    }

    // A word with a third-person possessive suffix after postposition, noun
    // and "of" takes the front of the whole phrase.
    if (CodesEnd(U"610191") && Ends_In(T(0), 3, U" nsa nsä ")) {
        T(-6) = T(0) + U" " + T(-4) + U" " + T(-6);
        Drop_Code_Chars(6);
        ClassCodes += U"88";
        TargetIndex -= 6;
        return true;
    }

    // A noun between a postposition and "of" keeps "of" as a slot of its own.
    if (Last_Code() == U"61" && WordClass < 3 && S(2) == U"of") {
        Get_Finnish_Endings(1, T(0));
        if (Plural > 0) T(0) = Form_Or_Word(T(0), 4);
        Append_Code(U"0191");
        Consume(2);
        ++TargetIndex;
        T(0) = U" ";
        ++TargetIndex;
        T(0) = U"of";
        return true;
    }

    // A noun after a postposition before punctuation moves in front of it.
    if (CodesEnd(U"6101") && WordClass < 3 && T(-1) != U" " && T(-1) != U", ") {
        T(-4) = T(-2) + U" " + T(-4);
        T(-2).clear();
        Set_Code(-4, U"8888");
    }
    return false;
}

}  // namespace

bool Tier3_Plural_Verbs_Possessors_And_Postpositions() {
    ClausePositions at;
    at.p90 = Find_Code(U"90");
    at.p91 = Find_Code(U"91");
    at.p61 = Find_Code(U"61");
    at.p29 = Find_Code(U"29");
    return Plural_Verbs_And_Possessors(at) || Perfects_Going_To_And_Of_Forms() || Postposition_Phrases();
}

}  // namespace quorva
