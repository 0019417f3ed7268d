// The drawing suite's windows in the creation list, and the `golt` names of the suite (working
// on the job of the point file given after its name), the CDL translator and the small drawing
// tools.

#include "common/archivos.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/ventanas/dibujo_xy_ventana.hpp"
#include "drawings/shell/ventanas/directorios_ventana.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"
#include "drawings/shell/ventanas/propiedades_dxf_ventana.hpp"
#include "drawings/shell/ventanas/seccion_superficie_ventana.hpp"
#include "drawings/shell/ventanas/traductor_cdl_ventana.hpp"
#include "ventanas_comunes/registro_programas.hpp"

namespace {

using registro::fila_construida;
constexpr registro::TipoFila V = registro::TipoFila::Ventana;

// Each row ties a window class to the global pointer that holds its instance, then repeats both
// names as text. The compiler does not compare the texts with the template arguments, so a renamed
// window must be changed in both places.
constexpr registro::FilaCreacion FILAS_PLANOS[] = {
    fila_construida<TFormMenu, FormMenu>("TFormMenu", "FormMenu", V),
    fila_construida<TQVpdForm2, QVpdForm2>("TQVpdForm2", "QVpdForm2", V),
    fila_construida<Tform_dxf_properties, form_dxf_properties>("Tform_dxf_properties",
                                                               "form_dxf_properties", V),
    fila_construida<TIntroForm1, IntroForm1>("TIntroForm1", "IntroForm1", V),
    fila_construida<TCDLToDXFForm1, CDLToDXFForm1>("TCDLToDXFForm1", "CDLToDXFForm1", V),
    fila_construida<TCDLToDXFForm2, CDLToDXFForm2>("TCDLToDXFForm2", "CDLToDXFForm2", V),
    fila_construida<TQVpDibujaXYF, QVpDibujaXYF>("TQVpDibujaXYF", "QVpDibujaXYF", V),
    fila_construida<TSupCurvVar, SupCurvVar>("TSupCurvVar", "SupCurvVar", V),
    fila_construida<TVerSeccion, VerSeccion>("TVerSeccion", "VerSeccion", V),
};

// The second text must repeat an instance name from FILAS_PLANOS: "verseccion" leads to the row of
// "VerSeccion". Four windows of that table, such as FormMenu, have no program name here.
constexpr registro::ProgramaSuite PROGRAMAS_PLANOS[] = {
    {"planos", "IntroForm1", "Brenal (Planos)"},
    {"traductor", "CDLToDXFForm1", "CDLtoDXF V2.0 --- TRADUCTOR DE CDLs"},
    {"dibujaxy", "QVpDibujaXYF", "RUdDibujaXY"},
    {"verseccion", "VerSeccion", "VerSeccion"},
    {"superficie", "SupCurvVar", "Superfice de Curvatura Variable apoyada en 2 Rectas"},
};

// The first text repeats a name from PROGRAMAS_PLANOS, and only "planos" has a row, paired with
// the function abre_obra_planos.
constexpr registro::ArchivoDePrograma ARCHIVOS_PLANOS[] = {
    {"planos", abre_obra_planos, mensaje_apertura_archivo, false},
};

}  // namespace

namespace registro {

// The record is built on the first call and later calls return the same one. The designated
// initialisers must keep the order in which RegistroBiblioteca declares its members.
const RegistroBiblioteca& registro_shell_ventanas() {
  static const RegistroBiblioteca r{
      .filas = FILAS_PLANOS, .programas = PROGRAMAS_PLANOS, .archivos = ARCHIVOS_PLANOS};
  // The reference stays valid after the return because r is static.
  return r;
}

}  // namespace registro
