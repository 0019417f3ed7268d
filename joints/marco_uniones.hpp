#pragma once
// The bolted-joint frame `TFrGoltUniones`: the frame of the handbook's joints page "Uniones Atorn"
// in which a bolted joint is defined and checked. One instance lives in `FrGoltUniones`: the main
// window creates it the first time its "Uniones" menu is chosen, places it on the page aligned to
// the client area and runs `InicializaFrame` once; from then on it lives with the window.
//
// For now the frame holds no controls: setting it up sets up the joint data module (its factors,
// empty tables and lists); the joint definition, its tables, drawings and checks are built into it.

#include "ui/form.hpp"

namespace joints {

class TFrGoltUniones : public ui::Frame {
 public:
  TFrGoltUniones();
  // Forgets the global when it is this frame.
  ~TFrGoltUniones() override;

  // Sets the frame up once, after the host has placed it: the joint data module's share (MiDM1,
  // when program start has created it) runs with UnionCargada cleared and sets it at the end.
  void InicializaFrame();
  // True once InicializaFrame has run.
  bool Inicializado = false;
};

// The frame of the joints page (nullptr until the main window creates it).
extern TFrGoltUniones* FrGoltUniones;

}  // namespace joints
