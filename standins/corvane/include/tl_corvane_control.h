#pragma once

#include "tl_corvane_exports.h"

// The stand-in library's one extra export, for tests. It takes a JSON object
// naming an operation and returns a JSON text that must be handed back to
// ReleaseJsonBuffer like every other reply.
//
//   {"op":"state"}
//       -> {"requests":[{"export":..., "text":...}, ...], "registrations":n,
//           "outstanding":n, "released":n, "foreign_releases":n,
//           "empty_slots":[...], "answering_at_uninit":n, "held":n}
//       outstanding counts the replies of the exports handed out and not
//       yet released, released those given back (the control export's own
//       replies count in neither); foreign_releases counts releases of texts
//       the library never handed out; answering_at_uninit counts the calls
//       still under way when the last TLLogicUninit came; held counts the
//       calls that a script's "delay_ms" keeps waiting now.
//   {"op":"inject", "slot":n, "texts":["...", ...]}
//       delivers each text to the slot, in order, from the library's worker.
//   {"op":"script", "export":"Login", "reply":"..." | null,
//    "events":[{"slot":n, "text":"...", "delay_ms":n}], "delay_ms":n}
//       the next call of that export returns the scripted reply (null: no
//       text at all) and delivers the scripted events instead of its own
//       outcome; either member may be left out to keep the natural one.
//       With "delay_ms" the call returns that much later.
//   {"op":"drain"}
//       returns once every event queued so far has been delivered.
//   {"op":"reset"}
//       drains, then forgets requests, scripts, sign-in and settings and
//       restarts the sequence ids; release counts start again from zero.
// Any other op is offered to the service's areas (sign-in, groups, ...); the
// source of the area that serves it documents it.
// Every reply carries "ok": false with "error" when the request is malformed.
#define TL_CORVANE_CONTROL_EXPORT "StandInControl"
typedef CorvaneTextExport CorvaneControlExport;
