#include "tl_vardo_greet.h"

TLVardoGreet::TLVardoGreet(QWidget *parent)
    : BasicDialog(parent)
{
    SetTitleIconVisible(false);
    SetScaledFixedSize(640, 480);
}

TLVardoGreet::~TLVardoGreet() = default;
