#pragma once
// The portal as a process: the shared objects made before any window
// (IniciaGlobalesPortal), the program body that runs the main window once
// (ArranquePortal) and the end that frees them (LiberaGlobalesPortal).
namespace portal {
void IniciaGlobalesPortal();
void ArranquePortal();
void LiberaGlobalesPortal();
}  // namespace portal
