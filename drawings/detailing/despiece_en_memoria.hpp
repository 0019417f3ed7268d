#pragma once
// The cutting schedules (".des") as the bar drawers read them: whether a schedule holds a
// position's block, and the schedule opened at a block or from its start. Every reading of a
// schedule by the drawers of this folder goes through here.
//
// Outside a scope each reading opens the file, as the plain readers of drawings/shell/
// ayudas_planos.hpp do, with their memo lines. While an AmbitoDespiecesEnMemoria lives, a
// schedule is read from the disk and decoded once: its text is kept with the place of each of its
// "#" lines, and every later reading opens the TArchivoTexto over the kept text
// (TArchivoTexto::abre_lectura_texto) at the line it asks for, so that drawing a hundred bars
// reads their schedule once, not four times a bar. A kept schedule is read again when the chain
// rewrites it (genera_despiece_des forgets it) or when its file's size or time of last change is
// no longer the one read. Scopes nest: the kept schedules are dropped when the last one closes.
// Single-threaded, as the engines.
//
// Names are the schedule's whole name in the system's form (the ".des" included).

#include <string>

#include "common/archivo_texto.hpp"

class AmbitoDespiecesEnMemoria {
 public:
  AmbitoDespiecesEnMemoria();
  ~AmbitoDespiecesEnMemoria();
  AmbitoDespiecesEnMemoria(const AmbitoDespiecesEnMemoria&) = delete;
  AmbitoDespiecesEnMemoria& operator=(const AmbitoDespiecesEnMemoria&) = delete;
};

// Whether the schedule `ruta` holds a line equal to `cabecera` (comprueba_cabecera_archivo): a
// missing one gives the memo line "No existe la cabecera " + cabecera when `avisa`; a schedule
// that does not open gives false and nothing else (no memo line, no pending I/O error).
bool despiece_tiene_cabecera(const std::string& ruta, const std::string& cabecera, bool avisa);

// Opens the schedule `ruta` in `f` as abre_lectura_planos does (a schedule that does not open:
// its memo lines and `f` closed) and, with a `cabecera`, leaves it on the line after the first
// line equal to it (busca_cabecera_planos: when there is none, its memo lines and `f` at the
// end).
void abre_despiece(TArchivoTexto& f, const std::string& ruta, const std::string& cabecera = "");

// Forgets the kept text of `ruta` (its writer is rewriting it). Nothing outside a scope.
void olvida_despiece_en_memoria(const std::string& ruta);

// How many times a scope has read a schedule from the disk (the tests and the benchmarks count
// them); never reset by the layer itself.
long long lecturas_despiece_disco();
