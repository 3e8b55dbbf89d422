#pragma once

// Registers, once per process, the records the conversation's rows, list and
// pane pass in their signals, so that they also travel through queued
// connections. Further calls do nothing.
void registerConversationRecordTypes();
