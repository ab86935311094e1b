// Nouns of an amount: after "paljon", "vähän" and the like a noun stands in
// the partitive ("paljon aikaa", "enemmän rahaa").
//
// "We ran out of money": what runs out is the Finnish subject of "loppua",
// and whom it runs out from stands in the ablative ("Meiltä loppui raha",
// "Heiltä loppuivat rahat"); "of" leaves no word.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/tier1/tier1_rules.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

bool Tier1_Run_Out_Of() {
    if (WordClass >= 3 || TargetIndex < 7 || !Lower_Is(S(-2), U"of") || !Lower_Is(S(-4), U"out") ||
        !In_List_Lower(S(-6), U" run runs ran ") || !Starts_With_Lower(T(-4), U"lop") ||
        !InList(CodeAt(TargetIndex - 6), U" 88 29 01 "))
        return false;
    // The owner: the adessive of the owner routine turned into the ablative.
    Text& owner = T(-6);
    if (Trim(owner).empty()) return false;
    Make_Owner_Adessive(TargetIndex - 6, S(-8));
    if (Ends_With(owner, U"lla"))
        owner = Left(owner, Len(owner) - 3) + U"lta";
    else if (Ends_With(owner, U"llä"))
        owner = Left(owner, Len(owner) - 3) + U"ltä";
    else
        return false;
    // The verb in the third person of the thing that runs out.
    const bool past = Lower_Is(S(-6), U"ran");
    const bool plural = Plural > 0;
    static constexpr const char32_t* kForms[2][2] = {{U"loppuu", U"loppuvat"}, {U"loppui", U"loppuivat"}};
    T(-4) = kForms[past ? 1 : 0][plural ? 1 : 0];
    T(-2).clear();
    T(-3).clear();
    Set_Code_At(TargetIndex - 6, U"88");
    Set_Code_At(TargetIndex - 2, U"88");
    // The thing in the nominative.
    if (plural) Decline(T(0), 1, 3);
    return Complete(U"01");
}

bool Tier1_Noun_After_A_Quantity() {
    if (WordClass >= 3 || TargetIndex < 3 || Gen(0) > 0 || Val(T(0)) > 0 || InStr(T(0), U" ") > 0 ||
        !In_List_Lower(Trim(T(-2)), U" paljon vähän enemmän vähemmän tarpeeksi riittävästi liikaa ") ||
        !In_List_Lower(S(-2), U" much little more less enough of plenty ") || S(-1) != U" " ||
        Same_Lower(T(0), SourceWord) || Capital_Proof(SourceWord))
        return false;
    // "little" after a determiner is small ("his little body"), no amount.
    if (Lower_Is(S(-2), U"little") &&
        In_List_Lower(S(-4), U" my your his her its our their the a this that "))
        return false;
    Get_Finnish_Endings(1, T(0));
    T(0) = Form_Or_Word(T(0), Plural > 0 ? 4 : 7);
    const bool built = Complete(U"01");
    if (Plural > 0) Set_Tag_At(TargetIndex, U"pl");
    return built;
}

}  // namespace quorva
