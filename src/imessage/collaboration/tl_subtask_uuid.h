#pragma once

#include <QString>

// A new client id of a sub-task: a random UUID as 32 lower-case hexadecimal
// digits, without braces or hyphens.
QString NewSubtaskUuid();
