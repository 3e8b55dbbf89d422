#pragma once

class QObject;
class QWebEngineProfile;

// The engine's default profile, which every page of the client shares. It
// keeps its data in the user's data folder; where that folder cannot be
// written, in a private temporary folder for the run, which goes at exit
// (the engine crashes at exit on a profile whose folder it could not make).
QWebEngineProfile *SharedWebProfile();

// Deletes the object (a view, with its pages) as the application quits,
// before the profile goes: the engine releases its profile with the
// application object, and a page alive then is torn down half way (a
// warning, then a crash or a hang at exit).
void DeleteBeforeTheProfile(QObject *object);
