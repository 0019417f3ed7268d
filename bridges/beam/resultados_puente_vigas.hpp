#pragma once
// The hypotheses of the beam-bridge program and their result files: reading a hypothesis name,
// choosing the model a hypothesis runs on, the binary end-force file ".ESF" and its text twin
// ".RESF" in the project's "Resultados" folder, and the deck data the runs need.

#include <cstdio>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/matriz.hpp"
#include "frame/resultados_hip.hpp"

namespace bridges::beam {

struct NombreHipotesis {
  int numero;          // the integer before the first point; -1 when it is not one
  int subcaso;         // the integer after the first point; 1 when absent or unreadable
  bool subcaso_leido;  // a sub-case was written and read
  char tipo;           // 'P' names beginning "1", "2" or "3"; 'X' "4"; 'E' "5"; ' ' otherwise
};

NombreHipotesis analiza_nombre_hipotesis(const std::string& nombre);

// The integer before the first point; 1 when absent or unreadable.
int numero_hipotesis_modelo(const std::string& nombre);

// True when the hypothesis must run on the continuous model "TableroVL.eDAT": the model in memory
// is "TableroV.eDAT" (any letter case), the number is neither 1 nor 2 and the deck is continuous.
bool cambia_a_modelo_continuo(const std::string& nombre_modelo, int numero, bool continuo);

// Name, number, position, sub-case (and its list), bar count and kind of a result, then Create().
void rellena_resultado_hip(TResultadosHip& r, const std::string& nombre, int posicion,
                           int num_barras);

// Writes the end forces of one hypothesis: <carpeta><nombre>.ESF (twelve little-endian doubles a
// bar) and <carpeta><nombre>.RESF (a header line and two lines a bar). A ".ESF" that cannot be
// created or written ends the command (ErrorES naming it); a ".RESF" that cannot be created is
// reported by crea_archivo and ends the command (Detencion).
class EscritorResultadosHip {
 public:
  EscritorResultadosHip(const std::string& carpeta_resultados, const std::string& nombre);
  ~EscritorResultadosHip();
  EscritorResultadosHip(const EscritorResultadosHip&) = delete;
  EscritorResultadosHip& operator=(const EscritorResultadosHip&) = delete;

  // `esfuerzos`: the bar's twelve end forces (12 x 1).
  void escribe_barra(int indice, const TMatriz& esfuerzos, const std::string& nombre_seccion);
  void cierra();

 private:
  std::string ruta_esf_, ruta_resf_;
  std::FILE* esf_ = nullptr;
  TArchivoTexto resf_;
};

// Reads twelve doubles a bar into resultado.Esfuerzos (resized to num_barras matrices of 12 x 1).
// A missing or short file ends the command (ErrorES naming it).
void lee_esf(const std::string& ruta, int num_barras, TResultadosHip& resultado);

// CarpetaProyecto + "Resultados\".
std::string carpeta_resultados();

// Whether the deck of ArchivoDatos is continuous: the first field of the line that follows the
// "**DEFINICION_TABLERO_VIGAS" line and its (spans + 1) lines begins with "C" or "c" (spans: the
// first integer of the line after "**DATOS_GENERALES", 0 without it). No such block: false. A file
// that cannot be opened is reported by abre_lectura and ends the command.
bool lee_continuidad_tablero();

// The first integer of CarpetaProyecto + "DATOS\NHipSC.AUX", the sub-cases of the heavy vehicle.
// With exige_archivo false a missing file gives 0; with true it is reported and the command ends.
// A count outside 0..1000 ends the command naming it and the file (comprueba_cuenta_vigas).
int lee_num_subcasos(bool exige_archivo);

}  // namespace bridges::beam
