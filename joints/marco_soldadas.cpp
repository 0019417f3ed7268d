/*
 * Keeps a global frame pointer that goes back to null when its frame is destroyed.
 */
#include "joints/marco_soldadas.hpp"

namespace joints {

TFrameUnionesSoldFr* FrameUnionesSoldadas = nullptr;

TFrameUnionesSoldFr::TFrameUnionesSoldFr() { Name = "FrameUnionesSoldFr"; }

TFrameUnionesSoldFr::~TFrameUnionesSoldFr() {
  // Destroying another instance leaves the global as it is.
  if (FrameUnionesSoldadas == this) FrameUnionesSoldadas = nullptr;
}

}  // namespace joints
