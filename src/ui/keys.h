// Key codes, modifier masks, mouse buttons and the other constants that the
// window handlers compare against. Key codes are those of the original
// platform: a letter is its capital's code, Esc 27, Enter 13.
#pragma once

namespace quorva {

// ---- key codes --------------------------------------------------------------
constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18;  // Alt
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKey0 = 48;  // 48..57 the digits
constexpr int vbKeyA = 65;  // 65..90 the letters
constexpr int vbKeyC = 67;
constexpr int vbKeyD = 68;
constexpr int vbKeyE = 69;
constexpr int vbKeyF = 70;
constexpr int vbKeyK = 75;
constexpr int vbKeyO = 79;
constexpr int vbKeyT = 84;
constexpr int vbKeyV = 86;
constexpr int vbKeyX = 88;
constexpr int vbKeyNumpad0 = 96;  // 96..105
constexpr int vbKeyF1 = 112;      // 112..123

// ---- modifier state (the `Shift` argument of key and mouse events) ----------
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// ---- mouse buttons (the `Button` argument) -----------------------------------
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;

// ---- message boxes ---------------------------------------------------------------
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbYesNo = 4;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
// The button that Enter presses: the first (Yes, OK) unless the second is
// asked for (No, Cancel).
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
// answers
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// ---- mouse pointers ----------------------------------------------------------------
constexpr int vbDefault = 0;
constexpr int vbArrow = 1;
constexpr int vbHourglass = 11;  // the wait pointer
constexpr int vbCustom = 99;     // the program's own pointer over clickable pictures: a hand

// ---- alignment, styles -------------------------------------------------------------
constexpr int vbLeftJustify = 0;
constexpr int vbRightJustify = 1;
constexpr int vbCenter = 2;

// Form border styles.
constexpr int vbBSNone = 0;
constexpr int vbFixedSingle = 1;
constexpr int vbSizable = 2;
constexpr int vbFixedDialog = 3;

// The reason passed to Form_QueryUnload.
constexpr int vbFormControlMenu = 0;  // the close box, the system menu, Alt+F4
constexpr int vbFormCode = 1;
constexpr int vbAppWindows = 2;  // the session is ending

// Check box values.
constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;

// Colours are 0x00BBGGRR.
constexpr long vbBlack = 0x000000;
constexpr long vbWhite = 0xFFFFFF;
constexpr long vbGrey = 0x808080;
constexpr long vbDarkBlue = 0x800000;
constexpr long vbLightGrey = 0xE0E0E0;
constexpr long vbDarkCyan = 0x808000;

// 15 twips to a pixel at 96 dpi.
constexpr long kTwipsPerPixel = 15;

}  // namespace quorva
