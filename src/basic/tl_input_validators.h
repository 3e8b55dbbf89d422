#pragma once

class QRegExpValidator;

// Validators of the profile forms; each is new, without parent, and the
// caller owns it. A text is acceptable only when it matches whole.
QRegExpValidator *CreateIdentifierValidator(); // letters, digits, underscore
QRegExpValidator *CreateDigitsValidator();
QRegExpValidator *CreateEmailValidator();
