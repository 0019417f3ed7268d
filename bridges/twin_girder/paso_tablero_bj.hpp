#pragma once
// How a twin-girder step that works on the whole deck opens: its title in the step's bar, "Leyendo
// datos del puente" in the action's bar (the principal sink when the caller gives none), then the
// girders ("[TABLERO VIGAS]") and the spans and their divisions, in this order.

#include <string>

#include "bridges/twin_girder/datos_obra_bj.hpp"

class SalidaEstado;

// The deck as the step reads it first.
struct TableroPasoBJ {
  DatosTablero tablero;
  int vanos = 1, divisiones = 10;
  int num_vigas() const { return tablero.NumeroVigas; }
};

// Opens the step: `barra_accion` null becomes the principal sink; `titulo` empty shows nothing in
// `barra_paso`. A malformed count halts in its reader, as each reader does.
TableroPasoBJ abre_paso_tablero_bj(const std::string& titulo, SalidaEstado* barra_paso,
                                   SalidaEstado*& barra_accion);
