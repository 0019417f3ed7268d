// The time-dependent analysis's windows in the creation list (the results window and the concrete
// stress window are created twice), and the `golt` names of its main window and its history
// windows, each of which works on the data file given after its name.

#include <filesystem>
#include <string>

#include "common/archivos.hpp"
#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"
#include "vasmo/ventanas/contraflechas_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"
#include "vasmo/ventanas/historias_desplazamientos_vasmo.hpp"
#include "vasmo/ventanas/historias_tensiones_vasmo.hpp"
#include "vasmo/ventanas/tensiones_parte_vasmo.hpp"
#include "vasmo/ventanas/vasmo_form1.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace vasmo_ventanas {

namespace {

using registro::fila_construida;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;

constexpr registro::FilaCreacion FILAS_VASMO[] = {
    fila_construida<TVasmoForm8, VasmoForm8>("TVasmoForm8", "VasmoForm8", V),
    fila_construida<TVasmoForm4, VasmoForm4>("TVasmoForm4", "VasmoForm4", V),
    fila_construida<TVasmoForm9, VasmoForm9>("TVasmoForm9", "VasmoForm9", V),
    fila_construida<TVasmoForm3, VasmoForm3>("TVasmoForm3", "VasmoForm3", V),
    fila_construida<TFichaResultadosVasmo, FichaResultadosVasmo>("TFichaResultadosVasmo",
                                                                 "FichaResultadosVasmo", V),
    fila_construida<TVasmoForm1, VasmoForm1>("TVasmoForm1", "VasmoForm1", V),
    fila_construida<TVasmoForm6, VasmoForm6>("TVasmoForm6", "VasmoForm6", V),
    fila_construida<TVasmoForm7, VasmoForm7>("TVasmoForm7", "VasmoForm7", V),
    fila_construida<TVasmoCTFf, VasmoCTFf>("TVasmoCTFf", "VasmoCTFf", V),
    fila_construida<TForm5, Form5>("TForm5", "Form5", V),
    fila_construida<TFichaResultadosVasmo, FichaResultadosVasmo>("TFichaResultadosVasmo",
                                                                 "FichaResultadosVasmo", V),
    fila_construida<TVasmoForm5, VasmoForm5>("TVasmoForm5", "VasmoForm5", V),
    fila_construida<TForm5, Form5>("TForm5", "Form5", V),
    fila_construida<TVasmoResTensHormF1, VasmoResTensHormF1>("TVasmoResTensHormF1",
                                                             "VasmoResTensHormF1", V),
};

constexpr registro::ProgramaSuite PROGRAMAS_VASMO[] = {
    {"vasmo", "VasmoForm1",
     "PROGRAMA VASMO - Cálculo paso a paso de estructuras evolutivas planas ED 2.02 - Fecha: "
     "150404"},
    {"tensiones-parte", "Form5", "Form5"},
    {"desplazamientos-vasmo", "VasmoForm8", "VasmoForm8"},
    {"tensiones-cable", "VasmoForm9", "VasmoForm9"},
    {"tensiones-hormigon", "VasmoResTensHormF1", "VMR - Tensiones en el Hormigón"},
    {"contraflechas", "VasmoCTFf", "Contraflechas"},
};

// The time-dependent analysis names a missing file as its reader does.
std::string mensaje_vasmo(int codigo, const std::string& archivo) {
  if (codigo == 2 || codigo == 3) return "No existe el archivo " + ruta_pantalla(archivo);
  return mensaje_apertura_archivo(codigo, archivo);
}

// The windows work on the job of a data file as its "Abrir" leaves it; the result windows that
// read the job through the non-linear model's base find it there too.
void fija_trabajo_vasmo_ordenes(const std::string& archivo) {
  fija_trabajo_vasmo(ruta_sistema(std::filesystem::absolute(archivo)));
  BaseModeloNL = TituloObra;
  CarpetaModeloNL = CarpetaVmr;
}

constexpr registro::ArchivoDePrograma ARCHIVOS_VASMO[] = {
    {"vasmo", fija_trabajo_vasmo_ordenes, mensaje_vasmo, true},
    {"tensiones-parte", fija_trabajo_vasmo_ordenes, mensaje_vasmo, false},
    {"desplazamientos-vasmo", fija_trabajo_vasmo_ordenes, mensaje_vasmo, false},
    {"tensiones-cable", fija_trabajo_vasmo_ordenes, mensaje_vasmo, false},
    {"tensiones-hormigon", fija_trabajo_vasmo_ordenes, mensaje_vasmo, false},
    {"contraflechas", fija_trabajo_vasmo_ordenes, mensaje_vasmo, false},
};

}  // namespace

}  // namespace vasmo_ventanas

namespace registro {

const RegistroBiblioteca& registro_vasmo_ventanas() {
  static const RegistroBiblioteca r{.filas = vasmo_ventanas::FILAS_VASMO,
                                    .programas = vasmo_ventanas::PROGRAMAS_VASMO,
                                    .archivos = vasmo_ventanas::ARCHIVOS_VASMO};
  return r;
}

}  // namespace registro
