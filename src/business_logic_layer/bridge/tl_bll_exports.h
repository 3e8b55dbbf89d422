#pragma once

#include "tl_corvane_exports.h"

// The client's view of the business library's export list: one entry point
// per name, found by exact name, in look-up order.

enum class BllExportForm { Text, Send, NoArg, Void, Init, Release, Register };

enum class BllExport {
#define TL_BLL_EXPORT_ENUMERATOR(name, form) name,
    TL_CORVANE_EXPORTS(TL_BLL_EXPORT_ENUMERATOR)
#undef TL_BLL_EXPORT_ENUMERATOR
};

#define TL_BLL_EXPORT_NAME(name, form) #name,
inline constexpr const char *kBllExportNames[] = {TL_CORVANE_EXPORTS(TL_BLL_EXPORT_NAME)};
#undef TL_BLL_EXPORT_NAME

#define TL_BLL_EXPORT_FORM(name, form) BllExportForm::form,
inline constexpr BllExportForm kBllExportForms[] = {TL_CORVANE_EXPORTS(TL_BLL_EXPORT_FORM)};
#undef TL_BLL_EXPORT_FORM

inline constexpr int kBllExportCount = int(sizeof(kBllExportNames) / sizeof(kBllExportNames[0]));
static_assert(kBllExportCount == 308, "the library offers 308 exports");

constexpr int bllExportIndex(BllExport which)
{
    return static_cast<int>(which);
}

constexpr BllExportForm bllExportForm(BllExport which)
{
    return kBllExportForms[bllExportIndex(which)];
}
