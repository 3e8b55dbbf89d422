#pragma once

// The program-wide map mode; while it is 2 the group frames show no map.
extern int MapMode;
