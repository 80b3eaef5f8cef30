#pragma once

// Faults planted into the running client for the accessibility walk (scripts/atspi_walk.sh), so
// that each rule of the walk proves itself on the real program and not only on made-up records.
// Off unless the environment variable DEDO_ERISIM_TUZAKLARI is set (the walk's script sets it;
// nothing else does); its value is a comma-separated list of plants:
//   bildirim  a small named notice that is made, shown and destroyed again every 50 ms: a window
//             that vanishes while a screen reader reads it (no fault; the walk must outlive it)
//   bos       a dialog "Boş iletişim" with nothing in it, on show the whole time
//   genel     a dialog named "Pencere 2", a generic name, on show the whole time
//   ortu      a dialog lying over the main form that leaves the keyboard to the form behind it
//   satir     every line of a messenger chat named "Satır" instead of by its text
//   gizli     every chat area of the room and the table hidden as soon as it comes on show
//   halka     a broken Tab ring in every question (a message dialog with "Tamam" and "İptal"):
//             Tab on its "İptal" answers it, as its time-out does, and the keyboard goes behind
//   liste     a dialog "Rol denemesi" whose row reads as a list item under a bare holder "Menü"
//   rol       a dialog "Sohbet denemesi" with a chat transcript "Yazışma alanı" that takes the
//             keyboard as a label
//   secim     a dialog "Seçim denemesi" with a radio button "Erkek" and a picture beside it named
//             "Erkek: seçili"
// The plants are children of the main form or die with it. Owner: main(). Main thread.

class QWidget;

// Plants what DEDO_ERISIM_TUZAKLARI names next to the given main form (already shown); does
// nothing when it is unset or empty.
void ErisimTuzaklariniKur(QWidget *anaForm);
