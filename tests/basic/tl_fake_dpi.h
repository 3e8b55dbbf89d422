#pragma once

#include "tl_dpi_scale.h"

// Pretends that the primary screen has the given logical dots per inch for
// as long as it lives.
class FakeDpi
{
public:
    explicit FakeDpi(qreal dpi) { SetLogicalDpiSource([dpi] { return dpi; }); }
    ~FakeDpi() { SetLogicalDpiSource({}); }
    FakeDpi(const FakeDpi &) = delete;
    FakeDpi &operator=(const FakeDpi &) = delete;
};
