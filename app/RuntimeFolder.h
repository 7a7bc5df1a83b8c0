#pragma once
// The folder for the program's sockets and locks that Qt asks the desktop for (XDG_RUNTIME_DIR).
// Outside a desktop session it is not set, and Qt would say so on every start of the program.

/// When XDG_RUNTIME_DIR is not set: the folder that Qt would fall back on (runtime-USER in the
/// temporary folder), made private to the user, and named in XDG_RUNTIME_DIR. A folder that the
/// user does not own alone is left alone, and Qt says so.
void PrepareRuntimeFolder();
