#pragma once

// The client turns off Qt's own high-DPI scaling, so every logical size is
// multiplied by this factor by hand: floor(primary screen dpi / 96 * 10) / 10,
// read afresh on every call (1.0 when there is no screen).
double GetDpiScaleFactor();
