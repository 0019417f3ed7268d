// The design tools' windows in the creation list, and their `golt` names (the deformation-plane
// history works on the model file given after its name).

#include <string>

#include "frame/nolineal/trabajo_nl.hpp"
#include "tools/ventanas/ventana_acortamiento_pilares.hpp"
#include "tools/ventanas/ventana_estructuras_integrales.hpp"
#include "tools/ventanas/ventana_graficos_rud.hpp"
#include "tools/ventanas/ventana_inestabilidad.hpp"
#include "tools/ventanas/ventana_plano_deformacion.hpp"
#include "tools/ventanas/ventana_puente_pabellon.hpp"
#include "tools/ventanas/ventana_riostras.hpp"
#include "tools/ventanas/ventana_zapatas.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace tools {

namespace {

using registro::fila_construida;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;

// Each row ties a window class to its global variable, and the strings repeat both names as text.
// Keep each string equal to its template argument: the second one is also the key by which the
// program table below names the window.
constexpr registro::FilaCreacion FILAS_HERRAMIENTAS[] = {
    fila_construida<TPtePabellonF, PtePabellonF>("TPtePabellonF", "PtePabellonF", V),
    fila_construida<TPlanoDefF, PlanoDefF>("TPlanoDefF", "PlanoDefF", V),
    fila_construida<TQVpRiostrasForm1, QVpRiostrasForm1>("TQVpRiostrasForm1", "QVpRiostrasForm1",
                                                         V),
    fila_construida<TQVpGraficosF, QVpGraficosF>("TQVpGraficosF", "QVpGraficosF", V),
    fila_construida<TEstrIntF, EstrIntF>("TEstrIntF", "EstrIntF", V),
    fila_construida<TInestabilidadF, InestabilidadF>("TInestabilidadF", "InestabilidadF", V),
    fila_construida<TQVCimF, QVCimF>("TQVCimF", "QVCimF", V),
    fila_construida<TTorreAcortPilares1, TorreAcortPilares1>("TTorreAcortPilares1",
                                                             "TorreAcortPilares1", V),
};

// Each entry holds the command name, the window variable's name and a title. The middle field must
// match the second string of a row in FILAS_HERRAMIENTAS: "zapatas" gives "QVCimF", which is the
// TQVCimF row. The two tables are in different orders, so entries correspond by name and not by
// position.
constexpr registro::ProgramaSuite PROGRAMAS_HERRAMIENTAS[] = {
    {"zapatas", "QVCimF", "DUVor - Cálculo de Cimentaciones"},
    {"riostras", "QVpRiostrasForm1", "Calculo de riostras dos apoyos"},
    {"inestabilidad", "InestabilidadF", "Estudio de Inestabilidad de Soportes"},
    {"estructuras-integrales", "EstrIntF", "Estructuras Integrales"},
    {"rudgraficos", "QVpGraficosF", "RUdGraficos"},
    {"puente-pabellon", "PtePabellonF",
     "Puente Pabellón - Comprobación Tensiones de Von Mises Costilla-Ventana"},
    {"acortamiento-pilares", "TorreAcortPilares1", "Cálculo Acortamiento Diferido Pilares"},
    {"plano-deformacion", "PlanoDefF", "Evolución del plano de deformación"},
};

// Gives the table a function taking just the file path and returning nothing, whatever else
// abre_modelo_nl may offer.
void abre_modelo_plano(const std::string& archivo) { abre_modelo_nl(archivo); }

// The first field repeats a command name from PROGRAMAS_HERRAMIENTAS, so renaming the program
// there means renaming it here too.
constexpr registro::ArchivoDePrograma ARCHIVOS_HERRAMIENTAS[] = {
    {"plano-deformacion", abre_modelo_plano, mensaje_modelo_nl, false},
};

}  // namespace

}  // namespace tools

namespace registro {

// The static is built on the first call, and later calls return the same object, so callers may
// keep the reference. The tables it is built from have static storage and last as long as the
// program.
const RegistroBiblioteca& registro_tools_ventanas() {
  static const RegistroBiblioteca r{.filas = tools::FILAS_HERRAMIENTAS,
                                    .programas = tools::PROGRAMAS_HERRAMIENTAS,
                                    .archivos = tools::ARCHIVOS_HERRAMIENTAS};
  return r;
}

}  // namespace registro
