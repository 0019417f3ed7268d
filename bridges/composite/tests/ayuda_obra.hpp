#pragma once
// The job "obra" of a temporary project folder: the deck model emptied and the project globals
// pointing at the folder (CarpetaProyecto, NombreObra, BaseObra, the data file obra.CPA). The
// fixtures of the deck's readers and writers build on it.

#include "bridges/composite/modelo_tablero.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"

class obra_EnCarpeta : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_tablero();
    CarpetaProyecto = sistema() + "\\";
    NombreObra = "obra";
    BaseObra = sistema("obra");
    ArchivoDatos = sistema("obra.CPA");
  }
};
