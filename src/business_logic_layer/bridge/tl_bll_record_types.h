#pragma once

// Registers, in a fixed order, every record type that the controller's
// signals carry, so that a queued connection can copy it from the library's
// thread into the receiver's.
void registerBridgeRecordTypes();
