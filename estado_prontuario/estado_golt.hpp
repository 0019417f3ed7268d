#pragma once
// State of the handbook's main window shared by its modules: the program's language texts, the
// design-code switches, the configuration values and the model objects built at the first
// activation. Everything here is reset by `reinicia_estado_golt` (tests start clean with it).
//
// Language texts are indexed from 0 in file order; a number beyond the list ends the request with
// a range error, as any table of the suite does.

#include <string>

#include "ui/cadenas.hpp"

class TEstructura;
class TSeccion;

namespace app {

// Full path of the active language file: CarpetaPrograma + "\IDIOMAS\TEXTOS.TXT".
extern std::string ArchivoTextos;
// Interface texts of the current language (block "[Messages]" of the language file).
extern ui::Cadenas TextosIdioma;
// Messages of the current language by number (the messages data module's list, section
// "MessagesUnions" of the language file); entry 0 is empty. Also the joint windows' texts.
extern ui::Cadenas MensajesUniones;
// Caption of the section properties panel ("[PanelPropiedades]").
extern std::string TextoPanelPropiedades;

// Design-code switches (1 set, 0 clear): Eurocodes all clear; "EAE" and the bare Spanish family
// set CodigoEspanol with CodigoEAE or CodigoCTE as the configuration window decides.
extern unsigned char CodigoEspanol;
extern unsigned char CodigoCTE;
extern unsigned char CodigoEAE;

// Defaults of GOLT1.CFG: language number, code family, code sub-entry (-1: the family itself).
extern int IdiomaDefecto;
extern int NormaDefecto;
extern int NormaDefecto2;
// Analysis values of the project: bar length for analysis (m), points of the N-M interaction
// diagram and of the moment-curvature diagram.
extern double LongitudBarrasAnalisis;
extern int PuntosDiagramaNM;
extern int PuntosDiagramaMCurvatura;

// 1 once the main window's first activation has built the objects below.
extern unsigned char VentanaInicializada;
// The frame of the analysis pages and the three section objects: the active section, the one
// assembled part by part and the parametric (scratch) one. Created at the first activation.
extern TEstructura* EstructuraPrincipal;
extern TSeccion* SeccionPrincipal;
extern TSeccion* SeccionGenerica;
extern TSeccion* SeccionParametrica;

// The frame of the analysis pages: EstructuraNueva is set while it is the untouched frame of a
// template (loading a template sets it, applying the supports and sections clears it);
// ColocandoApoyo is on while a click on the supports drawing places the current support.
extern bool EstructuraNueva;
extern bool ColocandoApoyo;

// 1 while the plate-part table of the ULS checks must be rebuilt: set when a section is opened or
// switched to its shear-area variant, cleared by that table once it has rebuilt itself.
extern unsigned char ReconstruirTablaChapas;

// Section pages. ParteEdicion: the part of SeccionGenerica shown on "Crear Sec. Gen." (from 1; 0
// after "Genérica" until a part is stored). ParteActual: the part of SeccionPrincipal shown on
// "Ver Sección" (from 1). ModoEdicionParte: the editor's grid edits an existing part (false while
// it defines a new one). ErrorCargaParte: the last attempt to store a part failed.
// AyudaSeccionVisible: Image3 shows the help picture of the part type, not the section.
// SeccionAbiertaEnEditor: a section file was opened into the editor ("Genérica" then keeps the
// editor's buttons as they are).
extern int ParteEdicion;
extern int ParteActual;
extern bool ModoEdicionParte;
extern bool ErrorCargaParte;
extern bool AyudaSeccionVisible;
extern bool SeccionAbiertaEnEditor;

// The ULS pages. MostrarClase: the class check brings its page forward and draws the section
// (cleared by the checks that classify as a step). MostrarPaginaELU: a result check brings
// its page forward. Both set at the start.
extern bool MostrarClase;
extern bool MostrarPaginaELU;

// Name of the constitutive law last created (the law combo of "Materiales" shows it).
extern std::string NombreLeyActual;

// Partial factors and concrete coefficients of the chosen code (national parameters).
extern double GammaM0, GammaM1, GammaM2, GammaM3, GammaM3ser, GammaM4, GammaM5, GammaM6ser,
    GammaM7, GammaS, GammaC;
extern double AlfaCC, AlfaCT;

// Interface text n of the current language.
const std::string& texto_idioma(int n);

// Interface text n, or "" when the current language does not hold it (a page may open without a
// language file).
std::string texto_idioma_o_vacio(int n);

// Back to the state of a program that has just started (the model objects are freed).
void reinicia_estado_golt();

}  // namespace app
