/*
 * Defines the library's C entry points by expanding one export list, where each entry's form
 * selects the signature and the service method behind it. The functions keep no state of their
 * own; all of them forward to the single corvane::Service instance.
 */
#include "tl_bll_callback_table.h"
#include "tl_corvane_control.h"
#include "tl_corvane_exports.h"
#include "tl_corvane_service.h"

#include <utility>

// Every export of the list, undecorated, each handing its call to the
// service under its own name.
#define TL_CORVANE_API __attribute__((visibility("default")))

#define TL_CORVANE_DEFINE_Text(name) \
    TL_CORVANE_API const char *name(const char *json) { return corvane::Service::instance().reply(#name, json, false); }
// Differs from Text only in the last argument, which tells the service that the call is a send.
#define TL_CORVANE_DEFINE_Send(name) \
    TL_CORVANE_API const char *name(const char *json) { return corvane::Service::instance().reply(#name, json, true); }
#define TL_CORVANE_DEFINE_NoArg(name) \
    TL_CORVANE_API const char *name() { return corvane::Service::instance().reply(#name, nullptr, false); }
#define TL_CORVANE_DEFINE_Void(name) \
    TL_CORVANE_API void name() { corvane::Service::instance().call(#name); }
#define TL_CORVANE_DEFINE_Init(name) \
    TL_CORVANE_API int name(const char *json) { return corvane::Service::instance().init(#name, json); }
#define TL_CORVANE_DEFINE_Release(name) \
    TL_CORVANE_API void name(const char *text) { corvane::Service::instance().release(text); }
#define TL_CORVANE_DEFINE_Register(name) \
    TL_CORVANE_API void name(BllCallbackTable table) { corvane::Service::instance().registerCallbacks(std::move(table)); }
// Pastes the form onto the macro's name, so an entry (GetRoster, Text) would become
// TL_CORVANE_DEFINE_Text(GetRoster). A new form needs a macro with that suffix.
#define TL_CORVANE_DEFINE(name, form) TL_CORVANE_DEFINE_##form(name)

extern "C" {

TL_CORVANE_EXPORTS(TL_CORVANE_DEFINE)

TL_CORVANE_API const char *StandInControl(const char *json)
{
    return corvane::Service::instance().control(json);
}

} // extern "C"
