#include "lexicon/messages.h"
#include "windows/forms.h"

namespace quorva {

void Load_Messages() {
    // The UI language is the visible one of the flag pair: (1) English.
    bool englishUi = Form1.Image4[1].Visible;
    Read_Messages_File(englishUi);

    const SafeArray<Text>& m = MessageTable;
    Form1.Menu_Title[1].Caption = U"&" + m[1];
    Form1.Menu_Title[2].Caption = U"&" + m[2];
    Form1.Menu_Title[4].Caption = U"&" + m[24];
    Form1.Menu_1[1].Caption = m[12];
    for (long item = 1; item <= 5; ++item)
        Form1.Menu_2[item].Caption = m[16 + item];

    // The check marks of the Source menu stay as they are: they record the
    // direction, which a change of language leaves alone.
    Form1.Menu_6[1].Caption = englishUi ? U"English > Finnish" : U"Englanti > Suomi";
    Form1.Menu_6[2].Caption = englishUi ? U"Finnish > English" : U"Suomi > Englanti";

    Form1.Label3[1].Caption = m[410];
    Form1.Label3[0].Caption = m[414];
    Form1.Combo1.ToolTipText = m[195];

    Form1.Label1[0].Caption = UCase(m[435]);  // clear the left pane
    Form1.Label1[1].Caption = UCase(m[436]);  // print the left pane
    Form1.Label1[2].Caption = UCase(m[437]);  // find
    Form1.Label1[3].Caption = UCase(m[440]);  // dictionary window
    Form1.Label1[4].Caption = UCase(m[439]);  // translate
    Form1.Label1[5].Caption = UCase(m[441]);  // user-databases window
    Form1.Label1[6].Caption = m[438];         // help, in its own letter case
    Form1.Label1[7].Caption = UCase(m[442]);  // print the right pane
    Form1.Label1[8].Caption = UCase(m[443]);  // clear the right pane

    // The other windows' titles and labels follow the interface language too.
    Form3.Caption = m[438];
    Form4.Caption = m[kMsgFindWindowTitle];
    Form4.Label1[0].Caption = m[kMsgFindLabel];
    Form4.Label1[1].Caption = m[kMsgReplaceLabel];
}

}  // namespace quorva
