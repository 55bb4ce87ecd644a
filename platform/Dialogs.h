#pragma once

#include <QString>

namespace tald::platform {

enum class TMsgDlgType { mtInformation, mtConfirmation };
using enum TMsgDlgType;

enum class TMsgDlgButtons { mbOK, mbYesNo };
using enum TMsgDlgButtons;

// The standard message box: a confirmation has the caption "Confirm", a
// question icon and "&Yes"/"&No"; an information box "Information" and OK.
// Modal; returns the modal result of the button chosen.
int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);

// A box with the application's title, the text and only an OK button.
void ShowMessage(const QString& text);

// Both show their text as it is, never as markup: a message quotes what a user's file holds
// (a race named "<b>Orc</b>", a path), which must not turn bold or show a picture.

// A tooltip that shows `text` as it is. Qt takes a tooltip for markup when it looks like some;
// such a text is given as markup that says it, escaped, any other as it is.
QString PlainToolTip(const QString& text);

}  // namespace tald::platform
