/*
 * Holds the main window's shared state as plain globals, with their starting values, and gives
 * access to the interface texts by number. The reset function repeats those starting values, so a
 * changed default must be edited both at its definition and there. It also frees the frame and the
 * three sections, which makes this module the last owner of whatever those pointers hold.
 */
#include "estado_prontuario/estado_golt.hpp"

#include "frame/estructura.hpp"
#include "section/seccion.hpp"

namespace app {

std::string ArchivoTextos;
ui::Cadenas TextosIdioma;
ui::Cadenas MensajesUniones;
std::string TextoPanelPropiedades;

unsigned char CodigoEspanol = 0;
unsigned char CodigoCTE = 0;
unsigned char CodigoEAE = 0;

int IdiomaDefecto = 0;
int NormaDefecto = 0;
int NormaDefecto2 = -1;
double LongitudBarrasAnalisis = 1.0;
int PuntosDiagramaNM = 30;
int PuntosDiagramaMCurvatura = 60;

unsigned char VentanaInicializada = 0;
TEstructura* EstructuraPrincipal = nullptr;
TSeccion* SeccionPrincipal = nullptr;
TSeccion* SeccionGenerica = nullptr;
TSeccion* SeccionParametrica = nullptr;
unsigned char ReconstruirTablaChapas = 0;
bool EstructuraNueva = false;
bool ColocandoApoyo = false;
int ParteEdicion = 0;
int ParteActual = 0;
bool ModoEdicionParte = false;
bool ErrorCargaParte = false;
bool AyudaSeccionVisible = false;
bool SeccionAbiertaEnEditor = false;
bool MostrarClase = true;
bool MostrarPaginaELU = true;

std::string NombreLeyActual;

double GammaM0 = 1.0, GammaM1 = 1.0, GammaM2 = 1.25, GammaM3 = 1.25, GammaM3ser = 1.1,
       GammaM4 = 1.0, GammaM5 = 1.0, GammaM6ser = 1.0, GammaM7 = 1.1, GammaS = 1.15, GammaC = 1.5;
double AlfaCC = 1.0, AlfaCT = 1.0;

const std::string& texto_idioma(int n) { return TextosIdioma[n]; }

// Negative numbers and n equal to the count give an empty text, so texto_idioma is reached only
// with an index inside the list. Returning by value lets the fallback be a temporary.
std::string texto_idioma_o_vacio(int n) {
  return n >= 0 && n < TextosIdioma.Count() ? texto_idioma(n) : std::string();
}

void reinicia_estado_golt() {
  ArchivoTextos.clear();
  TextosIdioma.Clear();
  TextoPanelPropiedades.clear();
  CodigoEspanol = CodigoCTE = CodigoEAE = 0;
  IdiomaDefecto = 0;
  NormaDefecto = 0;
  NormaDefecto2 = -1;
  LongitudBarrasAnalisis = 1.0;
  PuntosDiagramaNM = 30;
  PuntosDiagramaMCurvatura = 60;
  VentanaInicializada = 0;
  // Deleting a null pointer does nothing, so a reset before the objects exist is valid. The four
  // pointers must refer to different objects, and they are set to null afterwards so that a second
  // reset does not free them again.
  delete EstructuraPrincipal;
  delete SeccionPrincipal;
  delete SeccionGenerica;
  delete SeccionParametrica;
  EstructuraPrincipal = nullptr;
  SeccionPrincipal = SeccionGenerica = SeccionParametrica = nullptr;
  ReconstruirTablaChapas = 0;
  EstructuraNueva = ColocandoApoyo = false;
  ParteEdicion = ParteActual = 0;
  ModoEdicionParte = ErrorCargaParte = AyudaSeccionVisible = SeccionAbiertaEnEditor = false;
  MostrarClase = MostrarPaginaELU = true;
  NombreLeyActual.clear();
  GammaM0 = 1.0, GammaM1 = 1.0, GammaM2 = 1.25, GammaM3 = 1.25, GammaM3ser = 1.1;
  GammaM4 = 1.0, GammaM5 = 1.0, GammaM6ser = 1.0, GammaM7 = 1.1, GammaS = 1.15, GammaC = 1.5;
  AlfaCC = AlfaCT = 1.0;
}

}  // namespace app
