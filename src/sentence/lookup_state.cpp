/*
 * Defines the globals in which look-ups leave their results, with one reset that puts them back to
 * their start values. The index arrays and key directories are not part of that reset. A result
 * variable added here needs its own line in Reset_Lookup_State, or its old value outlives the
 * reset.
 */
#include "sentence/lookup_state.h"

namespace quorva {

SafeArray<Text> FinnishIndex;
SafeArray<Text> EnglishIndex;
Text FinnishIndexDir;
Text EnglishIndexDir;

IndexBlockArray IndexBlock;
Text CurrentBucketKey;

long LookupFound = 0;
Text LookupStem;
Text Headword;
Text HitHeadword;
Text PartitiveHeadword;
Text GenitivePluralHeadword;
Text WordEntry;
Text EntryLine;
Text EntryList;
Text RawEntryList;
Text EntryListCopy;
Text BaseFormEntryList;
Text EntryListBackup;
Text LastHitEntryList;
Text LastEntryCopy;
Text BaseFormHeadword;
long OriginalWordClass = 0;
long PreferVerb = 0;
long PluralFormFound = 0;
bool LastHitFromUserDatabase = false;

long KeepSingular = 0;
Text KeptSingularWord;

void Reset_Lookup_State() {
    IndexBlock.ReDim(1);
    // Cleared together with the block: a key left standing would name a bucket that IndexBlock no
    // longer holds.
    CurrentBucketKey.clear();
    LookupFound = 0;
    LookupStem.clear();
    Headword.clear();
    HitHeadword.clear();
    PartitiveHeadword.clear();
    GenitivePluralHeadword.clear();
    WordEntry.clear();
    EntryLine.clear();
    EntryList.clear();
    RawEntryList.clear();
    EntryListCopy.clear();
    BaseFormEntryList.clear();
    EntryListBackup.clear();
    LastHitEntryList.clear();
    LastEntryCopy.clear();
    BaseFormHeadword.clear();
    OriginalWordClass = 0;
    PreferVerb = 0;
    PluralFormFound = 0;
    LastHitFromUserDatabase = false;
    KeepSingular = 0;
    KeptSingularWord.clear();
}

}  // namespace quorva
