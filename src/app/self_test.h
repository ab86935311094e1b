// A check of the real window, run by the smoke test under a virtual display
// (quorva --self-test): after start-up it sets a pane through the model and
// reads it from the widget, types into the left pane, clicks the Translate
// command and reads the right pane; shows every window in both interface
// languages and checks that no caption is clipped or covered; and, when
// XDG_DATA_HOME is set, saves a word pair through the user-databases window
// and translates with it. Returns the exit status: 0 when all holds.
#pragma once

namespace quorva {

class QtFront;
int Run_Self_Test(QtFront& front);

}  // namespace quorva
